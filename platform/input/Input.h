#pragma once
// Pointer input: the primary button (mouse button or touch) and its screen position, in pixels
// with the origin at the bottom-left of the screen. A backend (or a test) feeds one state before
// each frame; a press holds for the whole frame, physics steps included. Beside it the "back"
// key (Escape on a keyboard, a phone's back key): pressed this frame or not.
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
    // The back key went down: seen during the next frame only.
    void PressBack() { backFed = true; }

    void BeginFrame();  // called by the runtime
    const PointerState& Current() const { return current; }
    void ConsumePress() { current.pressedThisFrame = false; }  // a UI control took it
    bool BackPressed() const { return backNow; }
    void ConsumeBack() { backNow = false; }  // one handler acts on one press

  private:
    PointerState fed;
    PointerState current;
    bool injected = false;
    glm::vec2 injectedPosition{0.0f};
    bool releaseNext = false;
    bool backFed = false;
    bool backNow = false;
};

struct Input {
    static bool GetMouseButtonDown(int button);  // button 0 = primary pointer
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static bool GetBackDown();  // the back key went down this frame (and no one took it yet)
    static void UseBack();      // takes this frame's back press, so no other handler acts on it
};

}  // namespace Platform
