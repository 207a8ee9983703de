/*
 * Gives a test its own headless runtime, with stored settings kept in a temporary folder, and
 * drives it the way a person would. The data folder is set before the settings are reloaded and
 * the backend is created; afterwards the backend goes first and the folder last. Taps are queued
 * on the backend and followed by frames, so a test reads their effect only once those frames have
 * run.
 */
#include "StylesFixture.h"

#include <random>

#include "content/scenes/Scenes.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace StylesTest {

void SceneTest::SetUp() {
    std::random_device seed;
    dataDir =
        std::filesystem::temp_directory_path() / ("kestrix-styles-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    // Reloading after the folder switch keeps values read from the former folder out of the test.
    Platform::PlayerPrefs::Reload();
    backend = std::make_unique<Platform::HeadlessBackend>();
    // A fixed seed makes random draws repeat from run to run; the random device above only names
    // the folder.
    Platform::Random::InitState(7);
    Content::RegisterScenes();
}

void SceneTest::TearDown() {
    backend.reset();
    Platform::Application::ResetQuit();
    Platform::Application::SetDataDir("");
    Platform::PlayerPrefs::Reload();
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(dataDir, ignored);
}

void SceneTest::Load(const std::string& scene) {
    // Two people who do not move: a game scene stays quiet but for its music.
    Platform::PlayerPrefs::SetString("WhiteChoice", "Human");
    Platform::PlayerPrefs::SetString("BlackChoice", "Human");
    // Both choices are stored before the load so that the scene can already find them when it
    // starts.
    Platform::SceneManager::LoadScene(scene);
    backend->RunFrames(3);
}

void SceneTest::Press(const std::string& name) {
    Platform::GameObject* object = Platform::GameObject::Find(name);
    // A failed assertion leaves only this helper; the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_NE(object, nullptr) << "no visible " << name;
    auto* button = object->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr) << name << " is no button";
    ASSERT_TRUE(button->IsVisible() && button->interactable) << name;
    // Through the pointer, like a person: the press lands on the button's rect.
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    const Platform::ScreenRect rect =
        button->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight());
    backend->Tap(rect.Center());
    backend->RunFrame();
}

void SceneTest::TapAt(glm::vec2 point, int framesAfter) {
    backend->Tap(point);
    backend->RunFrames(framesAfter);
}

namespace {
// Searches depth first, a parent before its children, so the first of several objects with the
// same name wins.
Platform::GameObject* FindIn(Platform::GameObject& root, const std::string& name) {
    if (root.Name() == name)
        return &root;
    Platform::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (Platform::GameObject* found = FindIn(t.GetChild(i).GetGameObject(), name))
            return found;
    return nullptr;
}
}  // namespace

Platform::GameObject* SceneTest::FindAny(const std::string& name) {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    // The active scene comes first, so its object is returned when the persistent scene holds one
    // of the same name.
    for (Platform::Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (Platform::GameObject* found = FindIn(scene->GetRoot(i), name))
                return found;
    return nullptr;
}

}  // namespace StylesTest
