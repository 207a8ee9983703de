#pragma once
// The match controller of the animated scenes "PvsPFinalAnim" and "BvsBFinalAnim": every piece
// is a character that walks and fights, so a computer move is shown only once the characters
// are ready for it. In "PvsPFinalAnim" the computer waits while `Pause` stands (a person's move
// still being shown), in "BvsBFinalAnim" while `botmove` stands (the other computer's). A move
// held back is kept for the unchanged position and played as soon as the flag clears.
#include <cstdint>
#include <optional>
#include <string>

#include "match/MatchController.h"
#include "match/MoveReadiness.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

class GameController1 : public MatchController {
  public:
    // Set in the scene: board input, spawner, visualizer, text controller and the component of
    // "CurrentWrapper" that carries the readiness flags.
    Platform::Ref<Platform::Component> EventManager;
    Platform::Ref<Platform::Component> Spawner;
    Platform::Ref<Platform::Component> Visualizer;
    Platform::Ref<Platform::Component> UiController;
    Platform::Ref<Platform::Component> currentwap;

    // The position the game begins from when the object starts: the standard one in both scenes
    // (tests begin some games elsewhere).
    std::string StartFen = kStartFen;

    void Start() override;
    void StartGame();
    // A computer's move: the search report, then the selection and the move.
    void BotMove(const ChessEngine::Move& move);

    // The flags first (a person's selection raises `Pause`, a computer's raises `botmove`), then
    // the steps every controller shares.
    void SelectPiece(int sq120);
    void DoMove(int sq120);

    IMatchTexts* Texts() const override;
    IPieceObjects* PieceObjects() const override;
    IPieceHighlight* Highlight() const override;
    IBoardInputGate* InputGate() const override;
    IMoveReadiness* Readiness() const;

    // Whether the computer on turn may show its move now in this scene.
    bool ComputerMayMove() const;
    // Whether a person's touch may be played now: their turn line shows, which happens once
    // every character stands after the move before.
    bool TakesPersonInput() const;

    // From the start of a computer's turn until its move is played (the search, and the wait for
    // the characters): the board is the search's, nothing else may change it.
    bool ComputerMoveInProgress() const;
    // A take-back is about to change the board: the selection goes and a person waiting to move
    // is let go, so the loop asks whoever is on turn afterwards.
    void BeginTakeBack();
    // The take-back is done: the move list and markers follow, no character is showing a move any
    // more, and a finished game is opened again (end panel closed, board input unblocked, the
    // match loop started from the restored position).
    void EndTakeBack();

  protected:
    std::unique_ptr<IPlayer> MakeHuman(const std::string& name) override;
    std::unique_ptr<IPlayer> MakeComputer(const std::string& name, int depth) override;

  private:
    Platform::Task<void> MatchLoop();
    Platform::Routine WatchReadiness();
    void RaiseFlagFor(const IPlayer* player, bool selecting);
    bool CharactersBusy() const;

    std::string sceneName;
    std::optional<ChessEngine::Move> heldMove;
    std::uint64_t heldKey = 0;
    Platform::Semaphore readyAgain{0, 1};
    // A person's turn waits for the characters to stand before it opens.
    Platform::Semaphore charactersStand{0, 1};
    bool waitingForStand = false;
    bool personTurnOpen = false;
};

}  // namespace Assets::Project::Kestrix
