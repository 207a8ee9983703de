#include "MenuFixture.h"

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "content/scenes/Scenes.h"
#include "match/Dependency/SceneLoading.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/UiSystem.h"
#include "presentation/automation/InputScript.h"

namespace MenuTest {

void MenuScene::SetUp() {
    std::random_device seed;
    dataDir =
        std::filesystem::temp_directory_path() / ("kestrix-menu-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    Platform::PlayerPrefs::Reload();
    // The stores live for the run of the program, which here spans every test.
    ::Kestrix::Dependency::SceneLoading::Context().Clear();
    ::Kestrix::Dependency::SceneLoading1::Context().Clear();
    log = std::make_unique<Platform::Log::Capture>();
    backend = std::make_unique<Platform::HeadlessBackend>();
    Content::RegisterScenes();
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunFrames(2);
}

void MenuScene::TearDown() {
    // Work still running on the workers when the program ends would outlive the caches it uses
    // (the style pictures, a scene's preparation, a search): leave any game and let it finish.
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunUntil([this] { return backend->GetRuntime().Pool().Busy() == 0; }, 1000000);
    backend.reset();
    log.reset();
    Platform::Application::SetDataDir("");
    Platform::PlayerPrefs::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void MenuScene::Do(const std::vector<std::string>& steps, int framesAfter) {
    std::ostringstream script;
    for (const std::string& step : steps)
        script << "0 " << step << '\n';
    std::istringstream in(script.str());
    Platform::GameObject& hand = Platform::GameObject::Create("Hand");
    auto& player = hand.AddComponent<Kestrix::InputScriptPlayer>();
    player.taps = Kestrix::ParseInputScript(in);
    Platform::DontDestroyOnLoad(hand);
    Platform::Ref<Kestrix::InputScriptPlayer> playing = player;
    backend->RunUntil([&] { return !playing || playing->Finished(); },
                      static_cast<int>(steps.size()) + 2);
    Platform::Destroy(hand);
    backend->RunFrames(framesAfter);
}

// Each frame waits until the workers are done (a scene's content being made, a search), so the
// frames a load or a move takes are the same however busy the machine is.
void MenuScene::SettleWorkers() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (backend->GetRuntime().Pool().Busy() != 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

bool MenuScene::RunSettledUntil(const std::function<bool()>& done, int maxFrames) {
    return backend->RunUntil(
        [&] {
            SettleWorkers();
            return done();
        },
        maxFrames);
}

bool MenuScene::WaitForScene(const std::string& name, int maxFrames) {
    return backend->RunUntil(
        [&] {
            SettleWorkers();
            return SceneName() == name;
        },
        maxFrames);
}

bool MenuScene::WaitForGame(int maxFrames) {
    return backend->RunUntil(
        [&] {
            SettleWorkers();
            return Controller() != nullptr && Controller()->SharedBoard() != nullptr;
        },
        maxFrames);
}

std::string MenuScene::SceneName() {
    return Platform::SceneManager::GetActiveScene().Name();
}

std::string MenuScene::VisibleText(const std::string& objectName) {
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible)
        if (control->GetGameObject().Name() == objectName && !control->DisplayText().empty())
            return control->DisplayText();
    return {};
}

Kestrix::MatchController* MenuScene::Controller() {
    Platform::GameObject* object = Platform::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<Kestrix::MatchController>() : nullptr;
}

}  // namespace MenuTest
