#pragma once
// Board input of the animated scenes: pieces are picked by the board plane. Characters stand tall
// in front of the squares behind them, so the first collider a touch's ray meets is a poor guide to
// the square a person meant: a touch means the square its point on the board plane lies on. With a
// piece selected, a touch whose board point is a legal target plays that move whatever character
// stands in front; a touch on a character stands for the character only when its square is under
// the touch or the touch misses the squares. "Under the touch" allows for the character's height:
// a touch on its upper body meets the board beyond its square, so a board point up to the middle
// of the square behind (kCharacterReach) still counts as the character's square; from the middle
// on it is the square behind's.
//
// A touch that comes while the characters still show a move is kept and played once they stand
// and the person's turn is open; a touch while the computer is on turn is refused with a line
// that says why.
//
// The same component serves every animated scene: the scene's match controller (on the object
// "GameController") says when a person may move, and its selection and move steps do what the
// scene needs around them.
#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/Board.h"
#include "match/MatchViews.h"
#include "platform/physics/Ray.h"
#include "presentation/BoardInput.h"

namespace Assets::Project::Kestrix {

class AnimatedBoardInput : public BoardInput {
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

    std::size_t KeptTouchCount() const { return keptCount; }

    static Touch ReadTouch(const Platform::Ray& ray);
    // The cellNumber a touch selects when nothing is selected, or -1 when it selects nothing.
    static int CellToSelect(const Touch& touch, const ChessEngine::Board& board);
    // The cellNumber a touch names as the target of `selected`, or -1 when it names none.
    static int CellToPlay(const Touch& touch, ChessEngine::Board& board,
                          const EnginePiece& selected);

  protected:
    void OnPress(const glm::vec2& screenPoint) override;
    // The touches kept while the characters moved, played once the person's turn is open.
    void BeforePresses() override;
    void OnBlocked() override { keptCount = 0; }

  private:
    // Whether the person on turn may move now: their turn line shows and every character stands.
    bool TakesPersonInput() const;
    void SelectCell(int sq120);
    void PlayToCell(int sq120);

    void Apply(const Touch& touch);
    void Keep(const Touch& touch);
    bool PersonOnTurn() const;
    bool PersonPlays() const;

    std::array<Touch, kKeptTouches> kept{};
    std::size_t keptCount = 0;
};

}  // namespace Assets::Project::Kestrix
