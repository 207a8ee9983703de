#pragma once
// Dear ImGui on the game window, sized for fingers: the font comes from DejaVu Sans when the
// system has it (ImGui's own otherwise) and every button is at least about 9 mm tall at the
// display's DPI. Tells the frame loop whether the pointer is over a control, so such taps never
// reach the 3D scene.
#include <vector>

#include "platform/backend/sdl/SdlWindow.h"

union SDL_Event;

namespace Platform::Sdl {

class ImGuiLayer {
  public:
    explicit ImGuiLayer(const SdlWindow& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    // Starts a UI frame; from here on PointerOverUi() knows about this frame's pointer.
    void BeginFrame();
    bool PointerOverUi() const;
    // Draws what was built since BeginFrame into the window's framebuffer.
    void EndFrame();

    float ButtonHeight() const { return buttonHeight; }  // window points
    float FontSize() const { return fontSize; }
    bool UsesDejaVu() const { return dejaVu; }
    int LastDrawCalls() const { return drawCalls; }

  private:
    // Hands ImGui the events that may reach it this frame.
    void DeliverWaiting();

    std::vector<int> keysChangedThisFrame;  // scancodes of keys that went down or up this frame
    std::vector<SDL_Event> waiting;         // from the next change of such a key on, in order
    float buttonHeight = 36.0f;
    float fontSize = 18.0f;
    bool dejaVu = false;
    int drawCalls = 0;
};

}  // namespace Platform::Sdl
