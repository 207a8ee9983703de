/*
 * Hands each press to OnPress from the physics step, using the frame number to tell a press
 * already handled from a new one.
 */
#include "presentation/BoardInput.h"

#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Assets::Project::Kestrix {

void BoardInput::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        match = object->GetComponent<MatchController>();
}

void BoardInput::Update() {
    // A press that no physics step of this frame saw is kept for the next step.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != Platform::Time::FrameCount())
        waitingPress = Platform::Input::MousePosition();
}

void BoardInput::FixedUpdate() {
    BeforePresses();
    // The waiting press goes first and ends the step. A new press in the same frame stays
    // unmarked, so a second step takes it or Update stores it.
    if (waitingPress) {
        const glm::vec2 press = *waitingPress;
        waitingPress.reset();
        OnPress(press);
        return;
    }
    const std::int64_t frame = Platform::Time::FrameCount();
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != frame) {
        handledFrame = frame;
        OnPress(Platform::Input::MousePosition());
    }
}

// Blocking does not stop OnPress from being called; an implementation has to ask Blocked() itself.
void BoardInput::BlockEvents() {
    blocked = true;
    OnBlocked();
}

}  // namespace Assets::Project::Kestrix
