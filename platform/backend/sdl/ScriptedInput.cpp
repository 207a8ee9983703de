#include "platform/backend/sdl/ScriptedInput.h"

#include <SDL.h>

namespace Platform::Sdl {
namespace {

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

}  // namespace

void ScriptPointerDown(float x, float y) {
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
}
void ScriptPointerUp(float x, float y) {
    PushButton(SDL_MOUSEBUTTONUP, x, y);
}

}  // namespace Platform::Sdl
