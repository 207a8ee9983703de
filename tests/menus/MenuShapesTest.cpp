// The menu on screens of every shape: every control of every panel inside the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"

namespace MenuTest {
namespace {

// ASSERT_FALSE returns from this helper alone, so the calling test goes on to its next panel. The
// check is needed because the loop below would pass without testing anything if no control were
// visible.
void ExpectEveryControlInside(int width, int height) {
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    ASSERT_FALSE(visible.empty());
    const Platform::ScreenRect screen{{0.0f, 0.0f},
                                      {static_cast<float>(width), static_cast<float>(height)}};
    for (const Platform::UiControl* control : visible) {
        // Rectangle and screen are both axis-aligned, so two opposite corners inside mean the
        // whole control is inside.
        const Platform::ScreenRect r = control->ScreenRectFor(width, height);
        EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max))
            << control->GetGameObject().Name() << " [" << r.min.x << "," << r.min.y << " .. "
            << r.max.x << "," << r.max.y << "]";
    }
}

TEST_F(MenuScene, EveryPanelFitsPhonesHeldEitherWayAndWideScreens) {
    const struct {
        int width, height;
    } shapes[] = {{1080, 2400}, {720, 1600}, {1080, 2520}, {2400, 1080}, {800, 480}};
    const char* panels[] = {"TwoPlayers",      "AgainstComputer", "ComputerVsComputer",
                            "CustomGamePlain", "CustomGame",      "Styles"};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        backend->GetRuntime().SetScreenSize(shape.width, shape.height);
        // Frames run between the size change and the first measurement, so that per-frame work
        // sees the new size before the controls are measured.
        backend->RunFrames(2);
        ExpectEveryControlInside(shape.width, shape.height);
        for (const char* panel : panels) {
            SCOPED_TRACE(panel);
            Do({std::string("press ") + panel});
            // Shows that the press really left the main screen; otherwise the next check would
            // only measure the main screen a second time.
            EXPECT_FALSE(Platform::GameObject::Find("MainScreen"));
            ExpectEveryControlInside(shape.width, shape.height);
            // The next panel's button is on the main screen, so each pass has to end there.
            Do({"back"});
        }
    }
}

}  // namespace
}  // namespace MenuTest
