#pragma once
// A headless runtime with the content's scenes, stored settings in a folder of its own, and
// helpers that touch squares through the main camera and read the texts back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "match/MatchController.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "presentation/Spawner.h"

namespace GameTest {

namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;

struct MatchSetup {
    std::string white = "Human";  // "Human" or the computer
    std::string black = "Human";
    int whiteDepth = 1;
    int blackDepth = 1;
    std::string whiteName = "White";
    std::string blackName = "Black";
    std::string practice;  // "Boardno", for "Practices"
};

inline MatchSetup Practice(const std::string& fen, const std::string& white = "Human",
                           const std::string& black = "Human") {
    MatchSetup setup;
    setup.practice = fen;
    setup.white = white;
    setup.black = black;
    return setup;
}

inline MatchSetup Sides(const std::string& white, const std::string& black, int whiteDepth = 1,
                        int blackDepth = 1) {
    MatchSetup setup;
    setup.white = white;
    setup.black = black;
    setup.whiteDepth = whiteDepth;
    setup.blackDepth = blackDepth;
    return setup;
}

// Runs frames until `done` holds (false after `maxFrames`). Before each frame the background work
// is waited for, so whatever a search takes on a loaded machine, its answer is back by the next
// frame and the game's course in frames and game time is the same on every run.
bool RunUntilWorkersDone(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                         int maxFrames = 3000);

class GameScene : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings and loads the scene; the match has started when this returns.
    void Load(const std::string& scene, const MatchSetup& setup = {});
    // A press where the camera sees the square ("e2"), then a few frames.
    void Tap(const std::string& square, int framesAfter = 3);
    void Move(const std::string& from, const std::string& to, int framesAfter = 3) {
        Tap(from);
        Tap(to, framesAfter);
    }

    // A person's pawn on the last rank opens the promotion picker: presses the named choice
    // ("PromoteQueen", ...) when it shows, then a few frames.
    void ChooseIfAsked(const std::string& choice, int framesAfter = 3);

    Kestrix::MatchController& Controller() const;
    Kestrix::Spawner& PieceSpawner() const;
    // The text of a text object of the scene, shown or hidden ("" when there is none).
    static std::string TextOf(const std::string& objectName);
    static bool Visible(const std::string& objectName);
    // The piece objects by square label ("e1" -> name of the object standing there).
    std::map<std::string, std::string> PieceObjects() const;

    std::unique_ptr<Platform::HeadlessBackend> backend;
    std::filesystem::path dataDir;
};

}  // namespace GameTest
