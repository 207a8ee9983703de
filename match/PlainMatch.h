#pragma once
// The match controller of the plain scenes: pieces are simple objects that jump to their
// squares. What differs between the scenes is in PlainMatchSettings, chosen by the scene's
// builder: where the game starts (the standard position, the stored practice position, or the
// position filed by the custom-game panel when there is one) and whether a computer move is
// followed by a 2-second pause.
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

class PlainMatch : public MatchController {
  public:
    // Set in the scene: the undo button.
    Platform::Ref<Platform::GameObject> backButton;

    PlainMatchSettings Settings;

    bool computerMayMove = true;  // whether a computer move may be played now

    void Start() override;
    void StartGame() override;

    // From the start of a computer's turn until its move is played (the search, and with
    // pauses the pause after it).
    bool ComputerMoveInProgress() const override { return computerTurn; }
    Platform::Routine PauseThenLetGo(int seconds);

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
    // Released when the pause is over: a computer move found while `computerMayMove` was false is
    // held for the unchanged position and played then, instead of searching it again.
    Platform::Semaphore pauseOver{0, 1};
};

}  // namespace Assets::Project::Kestrix
