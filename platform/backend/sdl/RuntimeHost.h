#pragma once
// Binds the window's frame loop to the scene runtime: the pointer goes into the runtime's input
// (screen pixels, origin bottom-left), the runtime runs its frame and fills the render list, and
// the visible UI controls are painted (and clicked) through the window's painter.
#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlRunner.h"

namespace Platform {
class Runtime;
class UiControl;
}  // namespace Platform

namespace Platform::Sdl {

class RuntimeHost final : public FrameHost {
  public:
    // `setup` registers the scenes and loads the first one; it runs once the runtime exists.
    RuntimeHost(AudioMixer& mixer, int width, int height, float timeScale,
                const std::function<void(Runtime&)>& setup);
    ~RuntimeHost() override;

    void Frame(const PointerFrame& pointer, float deltaSeconds) override;
    void BuildRenderList(RenderList& list, int width, int height) override;
    void DrawUi(UiPainter& painter) override;
    bool WantsQuit() const override;

    Runtime& GetRuntime() { return *runtime; }

  private:
    std::unique_ptr<Runtime> runtime;
    std::vector<UiControl*> controls;
    int pixelWidth = 0, pixelHeight = 0;
    float pixelsPerPoint = 1.0f;
    bool wasHeld = false;
};

}  // namespace Platform::Sdl
