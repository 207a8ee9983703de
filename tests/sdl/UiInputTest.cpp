// The frame loop with real SDL events under Xvfb: a tap on a UI control clicks the control and
// never reaches the scene; a tap beside it reaches the scene; buttons are touch-sized.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
    bool allTapsDone = false;
};

// Taps the button, the empty screen and a disabled button, one after the other, each once the
// window system has delivered the pointer's move there; then quits.
class TapHost final : public FrameHost {
  public:
    explicit TapHost(Record& record) : record(record) {}

    void Frame(const PointerFrame& pointer, float) override {
        ++frame;
        if (pointer.pressed) {
            ++record.scenePresses;
            record.lastScenePress = pointer.position;
        }
        if (next < taps.size() && taps[next].Step()) {
            ++next;
            quietUntil = frame + 8;  // the release is handled before the next tap starts
        }
        if (next == taps.size() && frame >= quietUntil)
            record.allTapsDone = true;
    }
    void BuildRenderList(Platform::RenderList&, int, int) override { record.drewSomething = true; }
    void DrawUi(UiPainter& painter) override {
        record.touchHeight = painter.MinTouchHeight();
        if (painter.Button(button, "Undo", true, {0.2f, 0.4f, 0.8f, 1.0f}))
            ++record.buttonClicks;
        if (painter.Button(disabled, "Off", false, {0.5f, 0.5f, 0.5f, 1.0f}))
            ++record.disabledClicks;
    }
    // The bound only keeps a broken window system from running the test for ever.
    bool WantsQuit() const override { return record.allTapsDone || frame >= 3000; }

  private:
    Record& record;
    UiRect button{40.0f, 40.0f, 160.0f, 20.0f};  // asked too small: must grow to touch size
    UiRect disabled{300.0f, 40.0f, 160.0f, 40.0f};
    std::vector<ScriptedTap> taps{ScriptedTap(button.x + button.width * 0.5f, button.y + 10.0f),
                                  ScriptedTap(500.0f, 300.0f),
                                  ScriptedTap(disabled.x + 20.0f, disabled.y + 10.0f)};
    std::size_t next = 0;
    int frame = 0;
    int quietUntil = 0;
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
    ASSERT_TRUE(record.allTapsDone) << "the window system never delivered the pointer's moves";
    // 9 mm at 96 dpi is 34 points.
    EXPECT_GE(record.touchHeight, 34.0f);
    EXPECT_EQ(record.buttonClicks, 1);
    // The empty screen and the disabled button: both reach the scene, the disabled one clicks not.
    EXPECT_EQ(record.disabledClicks, 0);
    EXPECT_EQ(record.scenePresses, 2);
    EXPECT_EQ(record.lastScenePress, glm::vec2(320.0f, 50.0f));
}

}  // namespace
