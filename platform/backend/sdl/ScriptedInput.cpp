#include "platform/backend/sdl/ScriptedInput.h"

#include <SDL.h>

namespace Platform::Sdl {
namespace {

// A warp asked for before the window is on screen is dropped by the window system: ask again
// this often while waiting.
constexpr int kFramesBetweenWarps = 20;
constexpr int kFramesHeld = 2;

void PushButton(Uint32 type, float x, float y) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window == nullptr)
        return;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    SDL_WarpMouseInWindow(window, ix, iy);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = ix;
    event.button.y = iy;
    SDL_PushEvent(&event);
}

// The window has the pointer and SDL has seen it arrive at (x, y).
bool PointerArrived(SDL_Window* window, int x, int y) {
    if (SDL_GetMouseFocus() != window)
        return false;
    int px = 0, py = 0;
    SDL_GetMouseState(&px, &py);
    return px == x && py == y;
}

}  // namespace

void ScriptPointerDown(float x, float y) {
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
}
void ScriptPointerUp(float x, float y) {
    PushButton(SDL_MOUSEBUTTONUP, x, y);
}

bool ScriptedTap::Step() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window == nullptr)
        return Done();
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    switch (state) {
        case State::Moving:
            if (PointerArrived(window, ix, iy)) {
                PushButton(SDL_MOUSEBUTTONDOWN, x, y);
                state = State::Held;
                frames = 0;
            } else if (frames++ % kFramesBetweenWarps == 0) {
                SDL_WarpMouseInWindow(window, ix, iy);
            }
            break;
        case State::Held:
            if (++frames >= kFramesHeld) {
                PushButton(SDL_MOUSEBUTTONUP, x, y);
                state = State::Done;
            }
            break;
        case State::Done:
            break;
    }
    return Done();
}

}  // namespace Platform::Sdl
