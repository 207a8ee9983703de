/*
 * Drives scene loading, UI presses and layout, and advert callbacks through a headless backend.
 * Most checks queue something (a scene load, a tap, an advert) and then call RunFrame, because the
 * effect arrives with the frame and not inside the call. A backend exists before any object is
 * created, as a fixture member or as a local. The scene tests share two registered scenes, whose
 * lambdas build the objects that are later looked up by name or tag.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdService.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"

using namespace Platform;

namespace {

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The number is the build index: LoadSceneAsync(1) below must end in PvsP. The lambda runs
        // when the scene loads, not here, so no objects exist yet.
        SceneManager::Register("MainMenu", 0, [] { GameObject::Create("menu"); });
        SceneManager::Register("PvsP", 1, [] {
            GameObject::Create("GameController");
            GameObject& music = GameObject::Create("BGSound");  // a second music object
            music.SetTag("music");
        });
    }
    HeadlessBackend backend;
};

TEST_F(SceneTest, LoadKeepsTheSurvivorsAndDropsTheRest) {
    SceneManager::LoadScene("MainMenu");
    // Even the first load waits for a frame; before it, MainMenu is not active and its menu object
    // cannot be found.
    backend.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainMenu");
    GameObject& music = GameObject::Create("BGSound");
    music.SetTag("music");
    GameObject& child = GameObject::Create("track", music);
    DontDestroyOnLoad(child);  // marks its root
    // A Ref tests false once its object is destroyed, so it can be asked after the load, when a
    // plain reference to the menu would dangle.
    Ref<GameObject> kept(music);
    Ref<GameObject> menu(GameObject::Find("menu"));

    SceneManager::LoadScene("PvsP");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MainMenu")
        << "takes effect at the end of the frame";
    backend.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "PvsP");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(menu);
    EXPECT_NE(GameObject::Find("GameController"), nullptr);
    // One music object survives from MainMenu and PvsP builds another, so the count is 1 + 1 = 2:
    // equal names and tags are not merged.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("music").size(), 2u);
    // An unknown name is refused in the call itself, without waiting for a frame.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenIsDone) {
    auto op = SceneManager::LoadSceneAsync(1);
    std::vector<float> progress;
    // Progress is sampled before each frame and only while the load is unfinished, so the first
    // sample is 0 and the final state is never recorded. The limit of 10 keeps a load that never
    // ends from hanging the test.
    while (!op->IsDone() && progress.size() < 10) {
        progress.push_back(op->Progress());
        backend.RunFrame();
    }
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "PvsP");
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 0.9f);
}

class UiTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
};

TEST_F(UiTest, PressOnAButtonClicksItAndNeverReachesTheScene) {
    class PointerWatcher : public Component {
      public:
        int presses = 0;
        // Input is read per physics step. A frame without a step could miss the press and one with
        // two could count it twice, hence the fixed frame time below.
        void FixedUpdate() override { presses += Input::GetMouseButtonDown(0) ? 1 : 0; }
    };
    auto& watcher = GameObject::Create("EventManager").AddComponent<PointerWatcher>();
    GameObject& panel = GameObject::Create("input");
    auto& panelRect = panel.AddComponent<Panel>();
    panelRect.rect = RectLayout::Stretch();
    auto& button = GameObject::Create("EndButton", panel).AddComponent<Button>();
    // At 1280x720 the scale is 2/3, so the button is about 133x67 pixels and spans roughly x 573
    // to 707 and y 327 to 393. The tap at (10, 10) is well outside it, though still on the
    // stretched panel, which lets the press through.
    button.rect = RectLayout::Centered({0.5f, 0.5f}, {200, 100});  // reference pixels on 1920x1080
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    backend.SetFrameTime(0.02f);  // one physics step per frame
    backend.Tap({640, 360});      // the middle of 1280x720: on the button
    backend.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher.presses, 0);
    backend.Tap({10, 10});  // beside it: the scene gets it
    backend.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher.presses, 1);

    button.interactable = false;
    backend.Tap({640, 360});
    backend.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher.presses, 2) << "a button that cannot be used does not take the press";
    button.interactable = true;
    // Hiding the parent is enough: the button is interactable again, yet a direct Click must do
    // nothing.
    panel.SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 1) << "a hidden button does not click";
}

TEST_F(UiTest, RectsScaleWithTheScreen) {
    auto& text = GameObject::Create("turn").AddComponent<Text>();
    // The anchor is the top centre and y grows upward, so the offset of -60 puts the centre at
    // 1080 - 60 = 1020 on the reference screen.
    text.rect = RectLayout::Centered({0.5f, 1.0f}, {800, 80}, {0, -60});
    text.text = "(White) P1 Turn.";
    const ScreenRect desktop = text.ScreenRectFor(1920, 1080);
    EXPECT_FLOAT_EQ(desktop.Size().x, 800.0f);
    EXPECT_FLOAT_EQ(desktop.Center().y, 1020.0f);
    const ScreenRect phone = text.ScreenRectFor(1080, 2340);  // portrait phone
    EXPECT_NEAR(phone.Center().x, 540.0f, 1e-3f);
    EXPECT_GT(phone.Size().x, 0.0f);
    // The centre lies 60 units below the top and half the height is 40, so the upper edge stays 20
    // units inside the screen at any scale.
    EXPECT_LT(phone.max.y, 2340.0f + 1e-3f);
    EXPECT_NE(backend.GetRuntime().Ui().Dump().find("(White) P1 Turn."), std::string::npos);
}

TEST_F(UiTest, DropdownInputFieldAndSlider) {
    GameObject& form = GameObject::Create("form");
    auto& choice = form.AddComponent<Dropdown>();
    choice.AddOptions({"Human", "Bot"});
    std::vector<int> changes;
    choice.onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    choice.SetValue(1);
    // The listener hears changes, not calls. Only the step from 0 to 1 is recorded; repeating 1
    // adds nothing.
    choice.SetValue(1);
    choice.SetValue(7);  // clamped to the last option: no change
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(choice.CaptionText(), "Bot");

    auto& name = GameObject::Create("name").AddComponent<InputField>();
    name.placeholder = "White";
    EXPECT_EQ(name.DisplayText(), "White");
    name.SetText("P1");
    EXPECT_EQ(name.TextValue(), "P1");

    auto& slider = GameObject::Create("L_Sl").AddComponent<Slider>();
    slider.SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    // The default range ends at 1, so 2 is clamped.
    slider.SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

// Being a component, this listener dies with its GameObject, which lets the test end a listener's
// life without unregistering it.
class Manager : public Component, public AdListener {
  public:
    std::vector<ShowResult> results;
    int started = 0;
    void OnAdStarted(const std::string&) override { ++started; }
    void OnAdFinished(const std::string&, ShowResult r) override { results.push_back(r); }
};

TEST(AdServiceTest, ScriptedResultsReachLiveListenersOnly) {
    HeadlessBackend backend;
    ScriptedAdService ads;
    auto& first = GameObject::Create("AdManager").AddComponent<Manager>();
    ads.AddListener(first);
    ads.Initialize("1234567", true);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));

    struct Case {
        ShowResult scripted;
        bool ready;
        ShowResult expected;
    };
    // The third case shows that readiness wins over the script: Finished is scripted, but an
    // advert that is not ready gives Failed.
    const Case cases[] = {{ShowResult::Finished, true, ShowResult::Finished},
                          {ShowResult::Skipped, true, ShowResult::Skipped},
                          {ShowResult::Finished, false, ShowResult::Failed}};
    for (const Case& c : cases) {
        ads.SetReady(c.ready);
        ads.SetNextResult(c.scripted);
        ads.Show("rewardedVideo");
        // The loop variable refers into the array, so the pointer difference is the case's index.
        // Results pile up over the cases: the second expects 1 before its frame and 2 after.
        EXPECT_EQ(first.results.size(), &c - cases)
            << "delivered in the next frame, not inside Show";
        backend.RunFrame();
        ASSERT_EQ(first.results.size(), static_cast<std::size_t>(&c - cases) + 1);
        EXPECT_EQ(first.results.back(), c.expected);
    }

    // The listener's scene goes; a later manager registers; only it hears the next advert.
    Destroy(first.GetGameObject());
    // Destroy takes effect with the frame, so it must run before the next advert. The first
    // manager is gone afterwards and must not be read again.
    backend.RunFrame();
    auto& second = GameObject::Create("AdManager").AddComponent<Manager>();
    ads.AddListener(second);
    ads.SetReady(true);
    ads.SetNextResult(ShowResult::Finished);
    ads.Show("rewardedVideo");
    backend.RunFrame();
    EXPECT_EQ(second.results, std::vector<ShowResult>{ShowResult::Finished});
}

}  // namespace
