#pragma once
// The animated scenes on the shared headless scene: the players stored before the scene loads,
// taps where the camera sees a square, waiting until every character stands still, and the
// characters read back square by square.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HeadlessScene.h"
#include "content/scenes/AnimatedGameScene.h"
#include "match/MatchController.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/MoveReadiness.h"
#include "presentation/automation/SquareOnScreen.h"

namespace Assets::Project::Kestrix {
class CharacterMover;
}

namespace AnimatedTest {

namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;
using Wrapper = Kestrix::Pieces::PieceWrapper;
using Kestrix::CharacterMover;
using Kestrix::MoveReadiness;

struct Players {
    std::string white = "Human";
    std::string black = "Human";
    int whiteDepth = 1;
    int blackDepth = 1;
};

class AnimatedScene : public TestSupport::HeadlessScene {
  protected:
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
    // The characters by square label; checks that each stands on the square it names and that
    // no square holds two.
    std::map<std::string, std::string> Characters() const;
    // Checks that the characters are exactly the pieces of the board, one per occupied square.
    void ExpectCharactersMatchBoard() const;
};

}  // namespace AnimatedTest
