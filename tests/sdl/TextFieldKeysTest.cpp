// Keys in a text field of the real window under Xvfb: Backspace pressed and released between two
// frames (a quick tap, or a slow frame) deletes one character each time, never fewer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/ScriptedInput.h"
#include "platform/backend/sdl/SdlRunner.h"

namespace {

using namespace Platform::Sdl;

void PushKey(SDL_EventType type, SDL_Scancode scancode, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// Taps the field, then queues `taps` Backspace presses and releases all at once, so the frame
// loop meets each press and its release in the same frame.
class BackspaceHost final : public FrameHost {
  public:
    BackspaceHost(std::string& text, int taps, bool& keysSent)
        : text(text), taps(taps), keysSent(keysSent) {}

    void Frame(const PointerFrame&, float) override {
        ++frame;
        if (!tapped) {
            tapped = tap.Step();
            return;
        }
        if (tappedFrame == 0)
            tappedFrame = frame + 5;  // a few frames for the field to take the focus
        if (sentAt == 0 && frame > tappedFrame) {
            for (int i = 0; i < taps; ++i) {
                PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
                PushKey(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
            }
            sentAt = frame;
            keysSent = true;
        }
    }
    void BuildRenderList(Platform::RenderList&, int, int) override {}
    void DrawUi(UiPainter& painter) override { painter.InputField(field, text, "", true); }
    // The bound only keeps a broken window system from running the test for ever.
    bool WantsQuit() const override { return (sentAt > 0 && frame > sentAt + 30) || frame > 3000; }

  private:
    std::string& text;
    const int taps;
    bool& keysSent;
    UiRect field{40.0f, 40.0f, 400.0f, 40.0f};
    ScriptedTap tap{240.0f, 60.0f};
    bool tapped = false;
    int frame = 0, tappedFrame = 0, sentAt = 0;
};

TEST(SdlTextField, EveryQuickBackspaceDeletesOneCharacter) {
    RunnerOptions options;
    options.window.width = 640;
    options.window.height = 400;
    options.window.vsync = false;
    std::string text = "abcdefgh";
    bool keysSent = false;
    const int code = RunWindowed(options, [&](Platform::AudioMixer&) {
        return std::make_unique<BackspaceHost>(text, 5, keysSent);
    });
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(keysSent) << "the window system never delivered the tap";
    EXPECT_EQ(text, "abc");
}

}  // namespace
