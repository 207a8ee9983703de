#pragma once
// The window frame loop: SDL events -> pointer (mouse and touch alike; taps on UI controls are
// kept from the scene) -> the game's frame -> its render list -> the renderer -> its UI controls
// -> swap. Minimised or hidden windows stop drawing. Optional PNG screenshot after N frames and
// per-second statistics (draw calls, CPU time per frame).
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/UiPainter.h"
#include "platform/render/RenderList.h"

namespace Platform::Sdl {

struct PointerFrame {
    bool pressed = false;        // primary button or finger went down this frame, not on a control
    bool down = false;           // held
    glm::vec2 position{0.0f};    // window points, origin at the top left
    glm::vec2 screenSize{0.0f};  // window points
    bool back = false;           // Escape or a phone's back key went down this frame
};

// What the loop drives; the executable binds it to the scene runtime.
class FrameHost {
  public:
    virtual ~FrameHost() = default;
    virtual void Frame(const PointerFrame& pointer, float deltaSeconds) = 0;
    // `width`/`height` are the drawable's pixels (for the camera's aspect).
    virtual void BuildRenderList(RenderList& list, int width, int height) = 0;
    virtual void DrawUi(UiPainter& painter) = 0;
    virtual bool WantsQuit() const { return false; }
};

struct RunnerOptions {
    WindowOptions window;
    std::string screenshotPath;  // empty: none
    int frames = 0;              // with a screenshot: frames before it; otherwise 0 = until closed
    bool stats = false;
    // With stats: also the time of each pass (game, shadow, scene, resolve, UI, swap), each
    // waited for on its own, which makes the whole frame slower.
    bool passTimes = false;
    // Start-up time is reported from here; the executable sets it first thing in main().
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

using HostFactory = std::function<std::unique_ptr<FrameHost>(AudioMixer& mixer)>;

// Returns the process exit code: 0, or 1 when no window could be made or the screenshot failed.
int RunWindowed(const RunnerOptions& options, const HostFactory& makeHost);

}  // namespace Platform::Sdl
