#include "StylesFixture.h"

#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace StylesTest {

void SceneTest::SetUp() {
    HeadlessScene::SetUp();
    Platform::Random::InitState(7);
}

void SceneTest::TearDown() {
    HeadlessScene::TearDown();
    Platform::Application::ResetQuit();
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

}  // namespace StylesTest
