#pragma once
// What the board input of the animated scenes shares. Characters stand tall in front of the
// squares behind them, so the first collider a touch's ray meets is a poor guide to the square a
// person meant: a touch means the square its point on the board plane lies on. With a piece
// selected, a touch whose board point is a legal target plays that move whatever character
// stands in front; a touch on a character stands for the character only when its square is under
// the touch or the touch misses the squares. "Under the touch" allows for the character's height:
// a touch on its upper body meets the board beyond its square, so a board point up to the middle
// of the square behind (kCharacterReach) still counts as the character's square; from the middle
// on it is the square behind's.
//
// A touch that comes while the characters still show a move is kept and played once they stand
// and the person's turn is open; a touch while the computer is on turn is refused with a line
// that says why. Each press is handled exactly once, on the first physics step that sees it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Board.h"
#include "match/MatchViews.h"
#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

namespace Assets::Project::Kestrix {

class MatchController;

class AnimatedBoardInput : public Platform::Component, public IBoardInputGate {
  public:
    // What a touch met, read when it was made: the square of its point on the board plane, and
    // the square of the character whose body it hit first (-1 for none).
    struct Touch {
        int boardCell = -1;
        int characterCell = -1;
        // Whether the board point lies on the character's square or within kCharacterReach of it.
        bool onCharacterSquare = false;
    };

    static constexpr float kCharacterReach = 2.0f;
    static constexpr const char* kWaitText = "Please wait for the computer's move.";
    // Touches kept while characters move; a further one replaces the oldest.
    static constexpr std::size_t kKeptTouches = 2;

    void FixedUpdate() override;
    void Update() override;
    void BlockEvents() override;
    bool Blocked() const { return blocked; }
    std::size_t KeptTouchCount() const { return keptCount; }

    static Touch ReadTouch(const Platform::Ray& ray);
    // The cellNumber a touch selects when nothing is selected, or -1 when it selects nothing.
    static int CellToSelect(const Touch& touch, const ChessEngine::Board& board);
    // The cellNumber a touch names as the target of `selected`, or -1 when it names none.
    static int CellToPlay(const Touch& touch, ChessEngine::Board& board,
                          const EnginePiece& selected);

  protected:
    // The scene's controller, none when it is gone.
    virtual MatchController* Match() const = 0;
    // Whether the person on turn may move now: their turn line shows and every character stands.
    virtual bool TakesPersonInput() const = 0;
    virtual void SelectCell(int sq120) = 0;
    virtual void PlayToCell(int sq120) = 0;

    bool blocked = false;

  private:
    void OnPress(const glm::vec2& screenPoint);
    void Apply(const Touch& touch);
    void Keep(const Touch& touch);
    bool PersonOnTurn() const;
    bool PersonPlays() const;

    std::int64_t handledFrame = -1;
    std::optional<glm::vec2> waitingPress;
    std::array<Touch, kKeptTouches> kept{};
    std::size_t keptCount = 0;
};

}  // namespace Assets::Project::Kestrix
