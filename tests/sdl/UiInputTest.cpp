// The frame loop with real SDL events under Xvfb: a tap on a UI control clicks the control and
// never reaches the scene; a tap beside it reaches the scene; buttons are touch-sized.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/sdl/ScriptedInput.h"
#include "platform/backend/sdl/SdlRunner.h"

namespace {

using namespace Platform::Sdl;

struct Record {
    int buttonClicks = 0;
    int disabledClicks = 0;
    int scenePresses = 0;
    glm::vec2 lastScenePress{-1.0f};
    float touchHeight = 0.0f;
    bool drewSomething = false;
};

// Taps the button at frame 5, the empty screen at frame 15 and a disabled button at frame 25,
// then quits.
class TapHost final : public FrameHost {
  public:
    explicit TapHost(Record& record) : record(record) {}

    void Frame(const PointerFrame& pointer, float) override {
        ++frame;
        if (pointer.pressed) {
            ++record.scenePresses;
            record.lastScenePress = pointer.position;
        }
        const glm::vec2 onButton(button.x + button.width * 0.5f, button.y + 10.0f);
        if (frame == 5)
            ScriptPointerDown(onButton.x, onButton.y);
        if (frame == 7)
            ScriptPointerUp(onButton.x, onButton.y);
        if (frame == 15)
            ScriptPointerDown(500.0f, 300.0f);
        if (frame == 17)
            ScriptPointerUp(500.0f, 300.0f);
        const glm::vec2 onDisabled(disabled.x + 20.0f, disabled.y + 10.0f);
        if (frame == 25)
            ScriptPointerDown(onDisabled.x, onDisabled.y);
        if (frame == 27)
            ScriptPointerUp(onDisabled.x, onDisabled.y);
    }
    void BuildRenderList(Platform::RenderList&, int, int) override { record.drewSomething = true; }
    void DrawUi(UiPainter& painter) override {
        record.touchHeight = painter.MinTouchHeight();
        if (painter.Button(button, "Undo", true, {0.2f, 0.4f, 0.8f, 1.0f}))
            ++record.buttonClicks;
        if (painter.Button(disabled, "Off", false, {0.5f, 0.5f, 0.5f, 1.0f}))
            ++record.disabledClicks;
    }
    bool WantsQuit() const override { return frame >= 35; }

  private:
    Record& record;
    UiRect button{40.0f, 40.0f, 160.0f, 20.0f};  // asked too small: must grow to touch size
    UiRect disabled{300.0f, 40.0f, 160.0f, 40.0f};
    int frame = 0;
};

TEST(SdlFrameLoop, TapsOnControlsStayOutOfTheScene) {
    RunnerOptions options;
    options.window.width = 640;
    options.window.height = 400;
    options.window.vsync = false;
    Record record;
    const int code = RunWindowed(
        options, [&](Platform::AudioMixer&) { return std::make_unique<TapHost>(record); });
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(record.drewSomething);
    // 9 mm at 96 dpi is 34 points.
    EXPECT_GE(record.touchHeight, 34.0f);
    EXPECT_EQ(record.buttonClicks, 1);
    // The empty screen and the disabled button: both reach the scene, the disabled one clicks not.
    EXPECT_EQ(record.disabledClicks, 0);
    EXPECT_EQ(record.scenePresses, 2);
    EXPECT_EQ(record.lastScenePress, glm::vec2(320.0f, 50.0f));
}

}  // namespace
