#pragma once
// The game's record in a game scene: the move list panel (numbered moves in standard notation,
// scrolled to the last one, shortened by a take-back) and saving the game as PGN into the data
// folder, with the text also put on the clipboard where there is one.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Controls.h"
#include "presentation/record/GameReplay.h"

namespace Assets::Project::Kestrix {

class GameClock;
class MatchController;
class TakeBackButton;

class GameRecord : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;
    Platform::Ref<Platform::Text> moveListText;  // the move list
    Platform::Ref<Platform::Text> savedText;     // where the last save went, or why it failed
    int visibleLines = 8;                        // the list shows the last this many move pairs
    // The take-backs, whose count the saved game keeps; none where the scene has no undo.
    Platform::Ref<TakeBackButton> takeBacks;
    // Keeps the unfinished game in the data folder after every move, for "Resume game".
    bool keepsSavedGame = true;

    void Start() override;
    void Update() override;

    const GameReplay& Replay() const { return replay; }
    // The game so far as PGN, with the result and the Termination tag when it is over.
    std::string Pgn() const;
    // "1-0", "0-1", "1/2-1/2" as the game ended, or "*" while it goes on (or when an error
    // stopped it).
    std::string Result() const;
    // The button's action: writes the PGN to games/<date>-<time>.pgn in the data folder, shows
    // where, copies the text to the clipboard. Returns the path, or "" when it could not be
    // written (the reason is shown and logged).
    std::string SavePgn();

  private:
    void Bind();
    // The game's clocks, none in a game without.
    const GameClock* Clocks() const;
    void ShowMoves();
    void KeepSavedGame();

    GameReplay replay;
    bool savedGameGone = false;  // removed since the game ended
};

// The moves as the list shows them: "1. e4 e5" a line, the last `lines` lines. A game that
// starts with Black to move begins "N... e5".
std::string MoveListText(const GameReplay& replay, int lines);

}  // namespace Assets::Project::Kestrix
