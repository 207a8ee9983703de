#pragma once
// The game window and its OpenGL context: resizable, high-DPI aware, landscape, vsync. Asks for
// OpenGL 3.3 core (or ES 3.0 when told to) and falls back to the other when the first is refused.
#include <string>

#include "platform/backend/sdl/GlFlavor.h"

struct SDL_Window;

namespace Platform::Sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool gles = false;
    bool vsync = true;
    bool hidden = false;
    std::string title = "Kestrix";
};

class SdlWindow {
  public:
    // Throws std::runtime_error when no window or no usable context can be made.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    GlFlavor Flavor() const { return flavor; }
    // Size in window points (what mouse events use) and in drawable pixels (what GL uses).
    void PointSize(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    float PixelScale() const;
    // Dots per inch of the display the window is on (96 when the display does not say).
    float Dpi() const;
    void Swap();

    SDL_Window* Handle() const { return window; }
    void* Context() const { return context; }

  private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    GlFlavor flavor = GlFlavor::Desktop33;
};

}  // namespace Platform::Sdl
