/*
 * Turns queued pointer and back-key events into the state that game code sees during a frame.
 * Feeding and injecting only store values; BeginFrame copies them into the current state, which
 * the Input functions read through the current runtime.
 */
#include "platform/input/Input.h"

#include "platform/runtime/Runtime.h"

namespace Platform {

void InputState::InjectPress(glm::vec2 position) {
    injected = true;
    injectedPosition = position;
}

void InputState::BeginFrame() {
    current = fed;
    backNow = backFed;
    backFed = false;
    // Handled before the injection, so a tap queued for the release frame wins and its own release
    // follows one frame later.
    if (releaseNext) {
        current.held = false;
        current.releasedThisFrame = true;
        releaseNext = false;
    }
    if (injected) {
        current.pressedThisFrame = true;
        current.held = true;
        current.releasedThisFrame = false;
        current.position = injectedPosition;
        // Later frames copy from fed again, so this keeps the release at the tapped spot.
        fed.position = injectedPosition;
        injected = false;
        releaseNext = true;
    }
    // A fed press is a single event: the backend sets it again if another press comes.
    fed.pressedThisFrame = false;
    fed.releasedThisFrame = false;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Runtime::Current().GetInput().Current().pressedThisFrame;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Runtime::Current().GetInput().Current().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Runtime::Current().GetInput().Current().releasedThisFrame;
}
bool Input::GetBackDown() {
    return Runtime::Current().GetInput().BackPressed();
}
void Input::UseBack() {
    Runtime::Current().GetInput().ConsumeBack();
}
glm::vec2 Input::MousePosition() {
    return Runtime::Current().GetInput().Current().position;
}

}  // namespace Platform
