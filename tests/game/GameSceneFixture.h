#pragma once
// The plain game scenes on the shared headless scene: the match's settings stored before the scene
// loads, touches on squares through the main camera, and the texts and piece objects read back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "HeadlessScene.h"
#include "engine/Move.h"
#include "match/MatchController.h"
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

using TestSupport::RunUntilWorkersDone;

class GameScene : public TestSupport::HeadlessScene {
  protected:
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
    // The move of the match's board in move text ("a7a8n"), or none when it has no such move.
    Engine::Move BoardMove(const std::string& text) const;
    Kestrix::Spawner& PieceSpawner() const;
    // The text of a text object of the scene, shown or hidden ("" when there is none).
    static std::string TextOf(const std::string& objectName);
    // The piece objects by square label ("e1" -> name of the object standing there).
    std::map<std::string, std::string> PieceObjects() const;
};

}  // namespace GameTest
