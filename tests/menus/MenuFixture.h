#pragma once
// The main menu open on the shared headless scene, the log captured, and helpers that act on the
// menu through the input script's steps (press, type, choose) as a person does, then read the
// screen back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessScene.h"
#include "match/MatchController.h"
#include "platform/log/Log.h"

namespace MenuTest {

namespace Kestrix = Assets::Project::Kestrix;

class MenuScene : public TestSupport::HeadlessScene {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Plays the steps ("press TwoPlayers", "type text Ann", "choose dropdown 3"), one a frame,
    // then `framesAfter` frames more (a background load takes a few).
    void Do(const std::vector<std::string>& steps, int framesAfter = 8);
    // Runs frames until the active scene is `name`, at most `maxFrames` (a background load waits
    // for its preparation on a worker thread, so the number of frames it takes varies).
    bool WaitForScene(const std::string& name, int maxFrames = 100000);
    void SettleWorkers() const { WaitForWorkers(); }
    // Frames until `done`, each after the workers have finished what they were given.
    bool RunSettledUntil(const std::function<bool()>& done, int maxFrames = 100000);

    static std::string SceneName() { return ActiveSceneName(); }
    // Runs frames until the game scene's controller has set up its match.
    bool WaitForGame(int maxFrames = 10);
    // The game's controller in a game scene (nullptr elsewhere).
    static Kestrix::MatchController* Controller();

    std::unique_ptr<Platform::Log::Capture> log;
};

}  // namespace MenuTest
