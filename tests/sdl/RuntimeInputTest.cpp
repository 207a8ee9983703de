// The window's pointer reaches the scene runtime as the scenes expect it: screen pixels from the
// bottom left, a press that lands on a model Button clicks that button and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/ScriptedInput.h"
#include "platform/backend/sdl/SdlRunner.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace {

// Runs a small scene in a real window and feeds it two scripted taps, one on a button and one on
// empty screen. The host passes each frame to the scene runtime first and then advances the taps,
// while the scene's callbacks write what they notice into one shared record. The test owns that
// record and reads it once the run is over.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Filled in through references by the host, the recorder and the button's listener, so it must
// outlive the run.
struct Seen {
    bool tapsDone = false;
    int clicks = 0;
    std::vector<glm::vec2> scenePresses;
};

// Writes down every press the scene sees.
class PressRecorder final : public Platform::Component {
  public:
    Seen* seen = nullptr;
    void Update() override {
        if (Platform::Input::GetMouseButtonDown(0))
            seen->scenePresses.push_back(Platform::Input::MousePosition());
    }
};

// Taps the model button and then the empty screen, each once the pointer has arrived; then quits.
class ScriptedHost final : public Platform::Sdl::FrameHost {
  public:
    // The nested lambdas run after this constructor may have returned; capturing the reference
    // parameter is sound because it refers to the test's own object.
    ScriptedHost(Platform::AudioMixer& mixer, Seen& seen)
        : seen(seen), inner(mixer, kWidth, kHeight, 1.0f, [&seen](Platform::Runtime&) {
              Platform::SceneManager::Register("Probe", 0, [&seen] {
                  Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
                  canvas.AddComponent<PressRecorder>().seen = &seen;
                  Platform::GameObject& undo = Platform::GameObject::Create("Undo");
                  auto& button = undo.AddComponent<Platform::Button>();
                  button.label = "Undo";
                  button.rect = Platform::RectLayout::Centered({0.25f, 0.75f}, {400.0f, 160.0f});
                  button.onClick.AddListener([&seen] { ++seen.clicks; });
              });
              Platform::SceneManager::LoadScene("Probe");
          }) {}

    void Frame(const Platform::Sdl::PointerFrame& pointer, float dt) override {
        ++frame;
        inner.Frame(pointer, dt);
        // Built only once, after a few frames have given the scene time to load.
        if (taps.empty() && frame >= 5) {
            // The button's centre, from screen pixels (bottom left) to window points (top left).
            const Platform::GameObject* undo = Platform::GameObject::Find("Undo");
            // On failure this returns from Frame with the taps still empty, so the lookup repeats
            // until the frame cap.
            ASSERT_NE(undo, nullptr);
            const glm::vec2 c =
                undo->GetComponent<Platform::Button>()->ScreenRectFor(kWidth, kHeight).Center();
            taps.emplace_back(c.x, kHeight - c.y);
            taps.emplace_back(500.0f, 300.0f);
        }
        // One tap advances at a time, so the second starts only after the first reports
        // completion. The eight further frames let late input reach the scene: a last tap
        // finishing on frame 100 ends the run on frame 108.
        if (next < taps.size() && taps[next].Step()) {
            ++next;
            quietUntil = frame + 8;
        }
        if (!taps.empty() && next == taps.size() && frame >= quietUntil)
            seen.tapsDone = true;
    }
    void BuildRenderList(Platform::RenderList& list, int w, int h) override {
        inner.BuildRenderList(list, w, h);
    }
    void DrawUi(Platform::Sdl::UiPainter& painter) override { inner.DrawUi(painter); }
    // The cap ends a run whose taps never finish; tapsDone then stays false and the test fails.
    bool WantsQuit() const override { return seen.tapsDone || frame >= 3000; }

  private:
    Seen& seen;
    Platform::Sdl::RuntimeHost inner;
    std::vector<Platform::Sdl::ScriptedTap> taps;
    std::size_t next = 0;
    int frame = 0;
    int quietUntil = 0;
};

TEST(RuntimeHost, PointerReachesTheSceneInScreenPixelsAndButtonsTakeTheirTaps) {
    Platform::Sdl::RunnerOptions options;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.vsync = false;
    Seen seen;
    const int code = Platform::Sdl::RunWindowed(options, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<ScriptedHost>(mixer, seen);
    });
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(seen.tapsDone) << "the window system never delivered the pointer's moves";
    EXPECT_EQ(seen.clicks, 1);
    // Two taps but one recorded press: the button's tap must not reach the scene.
    ASSERT_EQ(seen.scenePresses.size(), 1u);
    // The tap at window y 300 arrives as 400 - 300 = 100 from the bottom.
    EXPECT_EQ(seen.scenePresses[0], glm::vec2(500.0f, kHeight - 300.0f));
}

}  // namespace
