#pragma once
// Scripted pointer input for window tests and demos: moves the real pointer over the current
// window and queues a primary-button press or release there, as a finger or mouse would.
namespace Platform::Sdl {

// Position in window points, origin at the top left. No effect without a current GL window.
void ScriptPointerDown(float x, float y);
void ScriptPointerUp(float x, float y);

// A tap that waits for the window system: the pointer is moved first, and the press is queued only
// once the window has the pointer at that point (the move reaches SDL and Dear ImGui some frames
// later, so a press queued at once could land where the pointer was before).
class ScriptedTap {
  public:
    ScriptedTap(float x, float y) : x(x), y(y) {}
    // Call once per frame. True once the release has been queued.
    bool Step();
    bool Done() const { return state == State::Done; }

  private:
    enum class State { Moving, Held, Done };
    float x, y;
    State state = State::Moving;
    int frames = 0;
};

}  // namespace Platform::Sdl
