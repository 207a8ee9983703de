// The house advert: ready once initialised, a full-screen panel that keeps every press from what
// lies under it, a countdown, "skipped" when closed early, "completed" at the end, and listeners
// that are gone never called.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/LocalAdService.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"

using namespace Platform;

namespace {

// Records what the service tells it: counts for ready and started, and each result in order of
// arrival. Being a Component as well as an AdListener ties its life to a GameObject, so a test can
// destroy that object and so end the listener while it is still registered.
class Listener : public Component, public AdListener {
  public:
    std::vector<ShowResult> results;
    int ready = 0;
    int started = 0;
    void OnAdReady(const std::string&) override { ++ready; }
    void OnAdStarted(const std::string&) override { ++started; }
    void OnAdFinished(const std::string&, ShowResult r) override { results.push_back(r); }
};

// Stands for scene code that polls the mouse instead of using a control. It reads the press in
// FixedUpdate, so it relies on the fixture's frame time giving every frame a physics step; in a
// frame without one the press could go uncounted.
class PressCounter : public Component {
  public:
    int presses = 0;
    void FixedUpdate() override { presses += Input::GetMouseButtonDown(0) ? 1 : 0; }
};

class HouseAdvertTest : public ::testing::Test {
  protected:
    // At 0.02 s a frame, 50 frames make a second, and the frame counts in the tests are worked out
    // from that.
    void SetUp() override { backend.SetFrameTime(0.02f); }  // one physics step per frame

    Button& CloseButton() { return *GameObject::Find("AdvertClose")->GetComponent<Button>(); }
    // Taps the middle of the rectangle and runs one frame, so that the press has been handled by
    // the time the caller looks.
    void PressAt(const ScreenRect& rect) {
        backend.Tap(rect.Center());
        backend.RunFrame();
    }

    HeadlessBackend backend;
    // The function fills the panel with the game's own content, here a title that a test finds by
    // name. The second argument is the advert's length in seconds: it is still up after 2.9 s and
    // gone after 3.1 s.
    LocalAdService ads{[](GameObject& panel) {
                           auto& title = GameObject::Create("Title", panel).AddComponent<Text>();
                           title.text = "Our game";
                       },
                       3.0f};
};

TEST_F(HouseAdvertTest, NotReadyBeforeInitialiseAndAShowThenFails) {
    auto& listener = GameObject::Create("AdManager").AddComponent<Listener>();
    ads.AddListener(listener);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo");
    EXPECT_EQ(GameObject::Find("HouseAdvert"), nullptr);
    // The failure is looked for after a frame, so the test does not demand that it arrive inside
    // Show itself.
    backend.RunFrame();
    EXPECT_EQ(listener.results, std::vector<ShowResult>{ShowResult::Failed});

    ads.Initialize("1234567", false);
    // The listener joined before Initialize, so it hears of the ready state exactly once.
    EXPECT_EQ(listener.ready, 1);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_EQ(ads.GameId(), "1234567");
}

TEST_F(HouseAdvertTest, ClosedEarlyIsSkippedWatchedToTheEndIsCompleted) {
    auto& listener = GameObject::Create("AdManager").AddComponent<Listener>();
    ads.AddListener(listener);
    ads.Initialize("1234567", false);

    ads.Show("rewardedVideo");
    ASSERT_NE(GameObject::Find("HouseAdvert"), nullptr);
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "one advert at a time";
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<Text>()->text, "Our game");
    backend.RunFrames(60);  // 1.2 s, less the frame that starts it
    EXPECT_EQ(listener.started, 1);
    // About 1.8 s of the 3 s remain, so the text shows 2: the seconds left are not cut down to 1.
    EXPECT_EQ(GameObject::Find("AdvertCountdown")->GetComponent<Text>()->text, "Reward in 2 s");
    EXPECT_TRUE(listener.results.empty());
    PressAt(CloseButton().ScreenRectFor(1280, 720));
    // One more frame after the press leaves room for the panel to be destroyed and the result to
    // be reported.
    backend.RunFrame();
    EXPECT_EQ(GameObject::Find("HouseAdvert"), nullptr);
    EXPECT_EQ(listener.results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));

    ads.Show("rewardedVideo");
    backend.RunFrames(145);  // 2.9 s
    EXPECT_NE(GameObject::Find("HouseAdvert"), nullptr);
    // Still just the result of the first showing: 145 frames stop short of the 3 s, and the 10
    // that follow bring the total to 3.1 s.
    EXPECT_EQ(listener.results.size(), 1u);
    backend.RunFrames(10);
    EXPECT_EQ(GameObject::Find("HouseAdvert"), nullptr) << "it closes itself at the end";
    EXPECT_EQ(listener.results,
              (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
}

TEST_F(HouseAdvertTest, TheAdvertKeepsPressesFromTheSceneAndFromOtherControls) {
    auto& counter = GameObject::Create("EventManager").AddComponent<PressCounter>();
    auto& button = GameObject::Create("backButton").AddComponent<Button>();
    button.rect = RectLayout::Centered({0.5f, 0.5f}, {200, 100});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ads.Initialize("1234567", false);
    ads.Show("rewardedVideo");
    backend.RunFrame();

    // The first press lands on the covered button. The second, at (10.5, 10.5), is on no control
    // the test made, so it checks that polled input is held back too.
    PressAt(button.ScreenRectFor(1280, 720));
    PressAt({{10, 10}, {11, 11}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter.presses, 0);
    const std::string screen = backend.GetRuntime().Ui().Dump();
    // The dump of the UI leaves out the covered button altogether while the advert's countdown is
    // in it.
    EXPECT_EQ(screen.find("backButton"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Reward in"), std::string::npos) << screen;

    PressAt(CloseButton().ScreenRectFor(1280, 720));
    backend.RunFrame();
    // The same two presses once the advert is closed. Each total ends at 1, not 2: the press on
    // the button is a click but is hidden from polled input, and the press in the corner is the
    // reverse.
    PressAt(button.ScreenRectFor(1280, 720));
    PressAt({{10, 10}, {11, 11}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(HouseAdvertTest, AListenerThatIsGoneIsNeverCalled) {
    auto& first = GameObject::Create("AdManager").AddComponent<Listener>();
    ads.AddListener(first);
    ads.Initialize("1234567", false);
    Destroy(first.GetGameObject());
    // Destroy takes effect at the end of a frame, so this frame must run before the first listener
    // is really gone.
    backend.RunFrame();
    auto& second = GameObject::Create("AdManager").AddComponent<Listener>();
    ads.AddListener(second);
    ads.Show("rewardedVideo");
    // 3.2 s, enough for a full showing. The service still had the first listener registered, and
    // must pass over it while the second gets its result.
    backend.RunFrames(160);
    EXPECT_EQ(second.results, std::vector<ShowResult>{ShowResult::Finished});
}

TEST_F(HouseAdvertTest, AnAdvertLeftWithItsSceneReportsNothingAndTheNextOneShows) {
    auto& listener = GameObject::Create("AdManager").AddComponent<Listener>();
    ads.AddListener(listener);
    ads.Initialize("1234567", false);
    ads.Show("rewardedVideo");
    backend.RunFrame();
    // Removes the panel from outside the service, as happens when its scene goes. The 200 frames
    // that follow make 4 s, longer than the whole advert, so a late result would have turned up by
    // then.
    Destroy(*GameObject::Find("HouseAdvert"));
    backend.RunFrames(200);
    EXPECT_TRUE(listener.results.empty());
    // The service must notice that its panel is gone, or it would go on refusing the next advert.
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

}  // namespace
