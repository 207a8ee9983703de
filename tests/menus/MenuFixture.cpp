/*
 * Brings up the main menu for each test, turns lists of steps into scripted input, and waits for
 * scenes and games to be ready. The waits run frames in step with the worker threads, because
 * loads and searches finish there. Teardown releases things in the reverse order of setup.
 */
#include "MenuFixture.h"

#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/ThreadPool.h"
#include "presentation/automation/InputScript.h"

namespace MenuTest {

void MenuScene::SetUp() {
    // Capturing starts before the base scene so that its startup messages are kept too.
    log = std::make_unique<Platform::Log::Capture>();
    HeadlessScene::SetUp();
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunFrames(2);
}

void MenuScene::TearDown() {
    // Work still running on the workers when the program ends would outlive the caches it uses
    // (the style pictures, a scene's preparation, a search): leave any game and let it finish.
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunUntil([this] { return backend->GetRuntime().Pool().Busy() == 0; }, 1000000);
    HeadlessScene::TearDown();
    log.reset();
}

void MenuScene::Do(const std::vector<std::string>& steps, int framesAfter) {
    std::ostringstream script;
    // Every step gets the time 0: "press Back" becomes the line "0 press Back".
    for (const std::string& step : steps)
        script << "0 " << step << '\n';
    std::istringstream in(script.str());
    Platform::GameObject& hand = Platform::GameObject::Create("Hand");
    auto& player = hand.AddComponent<Kestrix::InputScriptPlayer>();
    player.taps = Kestrix::ParseInputScript(in);
    Platform::DontDestroyOnLoad(hand);
    // A step may load a scene or end the player, so the wait checks this reference before using
    // it. Two steps get at most four frames.
    Platform::Ref<Kestrix::InputScriptPlayer> playing = player;
    backend->RunUntil([&] { return !playing || playing->Finished(); },
                      static_cast<int>(steps.size()) + 2);
    Platform::Destroy(hand);
    backend->RunFrames(framesAfter);
}

bool MenuScene::RunSettledUntil(const std::function<bool()>& done, int maxFrames) {
    return RunInStepWithWorkers(done, maxFrames);
}

bool MenuScene::WaitForScene(const std::string& name, int maxFrames) {
    return RunInStepWithWorkers([&] { return SceneName() == name; }, maxFrames);
}

bool MenuScene::WaitForGame(int maxFrames) {
    // The controller can exist before its board does, so both are checked.
    return RunInStepWithWorkers(
        [] { return Controller() != nullptr && Controller()->SharedBoard() != nullptr; },
        maxFrames);
}

Kestrix::MatchController* MenuScene::Controller() {
    return FindOn<Kestrix::MatchController>("GameController");
}

}  // namespace MenuTest
