#pragma once
// The match controller of the plain scenes: pieces are simple objects that jump to their
// squares. What differs between the scenes is in PlainMatchSettings, chosen by the scene's
// builder: where the game starts (the standard position, the stored practice position, or the
// position filed by the custom-game panel when there is one) and whether a computer move is
// followed by a 2-second pause.
#include <optional>
#include <string>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

enum class PlainStart {
    Standard,        // the standard position
    StoredPractice,  // the stored practice position, or the standard one if it cannot be played
    FiledGame,       // the game the custom-game panel filed, or the standard position
};

struct PlainMatchSettings {
    PlainStart start = PlainStart::Standard;
    // Whether each computer move is followed by a 2-second pause before the next one.
    bool pauseAfterComputerMove = true;
};

class GameController : public MatchController {
  public:
    // Set in the scene: the board input, the spawner, the visualizer, the text controller (each a
    // component implementing its interface of MatchViews.h) and the undo button.
    Platform::Ref<Platform::Component> EventManager;
    Platform::Ref<Platform::Component> Spawner;
    Platform::Ref<Platform::Component> Visualizer;
    Platform::Ref<Platform::Component> UiController;
    Platform::Ref<Platform::GameObject> backButton;

    PlainMatchSettings Settings;

    bool next = true;  // whether a computer move may be played now

    void Start() override;
    void StartGame();

    // From the start of a computer's turn until its move is played (the search, and with
    // pauses the pause after it): the board is the search's, nothing else may change it.
    bool ComputerMoveInProgress() const { return computerTurn; }
    // A take-back is about to change the board: the selection goes (its highlight first, while
    // the piece still stands where it was) and a person waiting to move is let go, so the loop
    // asks whoever is on turn afterwards.
    void BeginTakeBack();
    // The take-back is done: a finished game is opened again (end panel closed, board input
    // unblocked, the match loop started from the restored position).
    void EndTakeBack();
    Platform::Routine delaytochange(int v);

    IMatchTexts* Texts() const override;
    IPieceObjects* PieceObjects() const override;
    IPieceHighlight* Highlight() const override;
    IBoardInputGate* InputGate() const override;

    // The start position for a start other than a filed game: the standard one, or the stored
    // practice position made playable (castling rights no king and rook back are dropped); a
    // stored text that still cannot be played gives the standard position and a log line.
    static std::shared_ptr<ChessBoard> StartPosition(PlainStart start);
    // The game the custom-game panel filed: its board, with the filed kinds and depths
    // of the players made the stored settings the match reads. Nothing when none was filed or it
    // cannot be played (logged); the filing is used up either way.
    static std::shared_ptr<ChessBoard> TakeFiledGame();

  protected:
    // The plain scenes' computers say they are one, and log the move they return.
    ComputerVoice VoiceOfComputers() const override { return {" (Bot) is calculating.", true}; }

  private:
    Platform::Task<void> MatchLoop();
    void SetBackButtonVisible(bool visible);

    bool computerTurn = false;
    // A computer move found while `next` was false, kept for the unchanged position and played
    // when the pause is over instead of searching the same position again.
    std::optional<ChessEngine::Move> heldMove;
    std::uint64_t heldKey = 0;
    Platform::Semaphore pauseOver{0, 1};
};

}  // namespace Assets::Project::Kestrix
