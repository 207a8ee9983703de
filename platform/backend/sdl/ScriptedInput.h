#pragma once
// Scripted pointer input for window tests and demos: moves the real pointer over the current
// window and queues a primary-button press or release there, as a finger or mouse would.
namespace Platform::Sdl {

// Position in window points, origin at the top left. No effect without a current GL window.
void ScriptPointerDown(float x, float y);
void ScriptPointerUp(float x, float y);

}  // namespace Platform::Sdl
