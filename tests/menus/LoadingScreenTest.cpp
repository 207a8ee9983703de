// The loading screen: the bar and the percentage while a scene loads in the background, rounding
// half to even, and a scene this build does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/loading/LoadingScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace MenuTest {
namespace {

TEST(LoadingScreenText, RoundsToTheNearestWholePercentHalfToEven) {
    struct Case {
        float progress;
        const char* text;
    };
    // Eighths are exact in binary, so these are true halves: 12.5 goes down to 12 and 37.5 up to
    // 38, the even neighbour each time.
    for (const Case& c : {Case{0.0f, "0%"}, Case{0.5f, "50%"}, Case{0.45f / 0.9f, "50%"},
                          Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.625f, "62%"},
                          Case{0.875f, "88%"}, Case{0.333f, "33%"}, Case{1.0f, "100%"}})
        EXPECT_EQ(Menus::LoadingScreen::PercentText(c.progress), c.text) << c.progress;
}

TEST_F(MenuScene, TheBarFillsWhileTheGameLoadsThenTheGameShows) {
    // No frames run afterwards, so the load is still under way when the screen is examined.
    Do({"press TwoPlayers", "press checkname", "press NextInSelectionMethodOf_PvsP"}, 0);
    const Platform::GameObject* loading = Platform::GameObject::Find("LoadingCanvas");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(Platform::GameObject::Find("Canvas"), nullptr) << "the main screen is hidden";
    const auto* bar = Platform::GameObject::Find("LoadingBar")->GetComponent<Platform::Slider>();
    std::vector<std::string> shown;
    // Below any progress value, so the first reading passes the check that the bar never moves
    // back.
    float last = -1.0f;
    // The scene name is tested before each pass because `bar` belongs to the menu scene and must
    // not be read once that scene is gone. The frame limit ends a load that never finishes.
    for (int frame = 0; SceneName() == "MainMenu" && frame < 100000; ++frame) {
        const std::string text = VisibleText("LoadingPercent");
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            EXPECT_GE(bar->Value(), last);
            last = bar->Value();
            EXPECT_EQ(text, Menus::LoadingScreen::PercentText(bar->Value()));
            shown.push_back(text);
        }
        backend->RunFrame();
    }
    EXPECT_EQ(SceneName(), "PvsP");
    // Also guards front() and back() below, which need a list that is not empty.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown.back(), "100%");
}

TEST_F(MenuScene, ASceneThisBuildDoesNotHaveLeavesTheMenuUsable) {
    auto* screen =
        Platform::GameObject::Find("LoadingScreen")->GetComponent<Menus::LoadingScreen>();
    // Called directly with an index that has no scene, since the test needs a load that is refused
    // at once.
    screen->LoadLevel(9);
    backend->RunFrames(3);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(Platform::GameObject::Find("LoadingCanvas"), nullptr);
    EXPECT_EQ(VisibleText("TwoPlayers"), "Two players");
    EXPECT_TRUE(log->Contains("LoadingScreen: cannot load scene 9: No scene with build index 9"));
}

}  // namespace
}  // namespace MenuTest
