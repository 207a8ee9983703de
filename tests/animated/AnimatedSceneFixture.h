#pragma once
// A headless runtime with the animated scenes: settings in a folder of its own, taps where the
// camera sees a square, waiting until every character stands still, and reading the characters
// back square by square.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/scenes/AnimatedGameScene.h"
#include "match/MatchController.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/MoveReadiness.h"
#include "presentation/automation/SquareOnScreen.h"

class CharacterMover;

namespace AnimatedTest {

namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;
using Wrapper = Kestrix::Pieces::PieceWrapper;
using Kestrix::MoveReadiness;

struct Players {
    std::string white = "Human";
    std::string black = "Human";
    int whiteDepth = 1;
    int blackDepth = 1;
};

class AnimatedScene : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings and loads the scene (from `fen` when given), then runs `frames` frames:
    // with 3 the match has started, with 1 its controller exists but has not started yet.
    void Load(const std::string& scene, const Players& players = {}, const std::string& fen = "",
              int frames = 3);
    // A press where the camera sees the square ("e2"), then the frames that handle it.
    void Tap(const std::string& square);
    // Two taps, then frames until every character stands still again.
    void PlayMove(const std::string& from, const std::string& to);
    // Moves in move text ("e2e4"), each shown to its end.
    void PlayMoves(const std::vector<std::string>& moves);
    // Frames until no character walks, fights or dies; false if that never came.
    bool WaitUntilStill(int maxFrames = 4000);
    // Frames until `done` holds; false if it did not within `maxFrames` frames that were not
    // waiting for a computer's search.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000);

    Kestrix::MatchController& Controller() const;
    Kestrix::AnimatedMatchSpawner& CharacterSpawner() const;
    MoveReadiness& Flags() const;
    Wrapper* CharacterOn(const std::string& square) const;
    static CharacterMover& Mover(const Wrapper& wrapper);
    double Now() const;
    // The characters by square label; checks that each stands on the square it names and that
    // no square holds two.
    std::map<std::string, std::string> Characters() const;
    // Checks that the characters are exactly the pieces of the board, one per occupied square.
    void ExpectCharactersMatchBoard() const;

    std::unique_ptr<Platform::HeadlessBackend> backend;
    std::filesystem::path dataDir;
};

}  // namespace AnimatedTest
