#pragma once
// The game from a typed position on the shared headless scene: started through the menu's
// custom-game panel with the automation verbs a script uses; frames run in step with the workers
// (each frame waits until no search is running), so every timing the tests read is the same on
// every run; and the characters read back square by square.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessScene.h"
#include "match/MatchController.h"
#include "presentation/animated/AnimatedMatchSpawner.h"

namespace TypedTest {

namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;

// What a person sets on the panel: option indexes of the lists (kind 0 "Human", 1 "Computer";
// depth option N is depth N + 2) and the text of the FEN field.
struct PanelChoices {
    int white = 1;
    int black = 1;
    int whiteDepth = 0;
    int blackDepth = 0;
    std::string fen;
};

struct PlayedMove {
    std::string text;
    double seconds;  // game time since the match started
    float distance;  // what the spawner reported for it
};

class TypedPosition : public TestSupport::HeadlessScene {
  protected:
    // Opens the main menu and runs the script's lines (without times: one per frame), and a
    // frame or two more, or until `until` holds.
    void RunMenuScript(const std::vector<std::string>& lines,
                       const std::function<bool()>& until = {});
    // The lines that open a custom-game panel ("CustomGame" with characters, "CustomGamePlain"
    // without), fill it and press Start.
    static std::vector<std::string> PanelScript(const PanelChoices& choices,
                                                const std::string& panelButton = "CustomGame");
    // Fills the panel, starts, and runs until the match of "PvsPAnim" has begun (its start time
    // is MatchStart()); from then on every move played is recorded in `moves`.
    void StartFromPanel(const PanelChoices& choices);
    // Frames in lockstep with the workers until `done` holds; false if it never did.
    bool Run(const std::function<bool()>& done, int maxFrames = 40000);
    void RunFrames(int count);

    std::string ActiveScene() const { return ActiveSceneName(); }
    Kestrix::MatchController* FindController() const;
    Kestrix::MatchController& Controller() const;
    Kestrix::AnimatedMatchSpawner& CharacterSpawner() const;
    double MatchStart() const { return matchStart; }

    // The characters by square label; checks that each stands on the square it names and that
    // no square holds two.
    std::map<std::string, std::string> Characters() const;
    // The pieces of the board as the characters should name them.
    std::map<std::string, std::string> ExpectedCharacters() const;
    // How the characters differ from the board ("d5: Black Pawn1 left standing", ...); empty
    // when they match.
    std::string CharactersDifference() const;

    std::vector<PlayedMove> moves;
    // Called before every frame the fixture runs (after the workers are done).
    std::function<void()> beforeEachFrame;

  private:
    void BeforeFrame();
    double matchStart = 0.0;
};

}  // namespace TypedTest
