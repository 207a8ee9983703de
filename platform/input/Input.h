#pragma once
// Pointer input: the primary button (mouse button or touch) and its screen position, in pixels
// with the origin at the bottom-left of the screen. A backend (or a test) feeds one state before
// each frame; a press holds for the whole frame, physics steps included.
#include <glm/glm.hpp>

namespace Platform {

struct PointerState {
    bool pressedThisFrame = false;  // went down during this frame
    bool held = false;              // is down
    bool releasedThisFrame = false;
    glm::vec2 position{0.0f};
};

class InputState {
  public:
    // Set by the backend before the frame; a queued injection takes over for one frame.
    void Feed(const PointerState& state) { fed = state; }
    void InjectPress(glm::vec2 position);  // a tap: down this frame, up the next
    void InjectPosition(glm::vec2 position) { fed.position = position; }

    void BeginFrame();  // called by the runtime
    const PointerState& Current() const { return current; }
    void ConsumePress() { current.pressedThisFrame = false; }  // a UI control took it

  private:
    PointerState fed;
    PointerState current;
    bool injected = false;
    glm::vec2 injectedPosition{0.0f};
    bool releaseNext = false;
};

struct Input {
    static bool GetMouseButtonDown(int button);  // button 0 = primary pointer
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
};

}  // namespace Platform
