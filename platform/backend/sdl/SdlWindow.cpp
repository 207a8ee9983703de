/*
 * Opens the SDL video subsystem, then tries up to two OpenGL flavors until one yields both a
 * window and a context, and keeps that pair for the object's lifetime. The constructor also
 * installs the clipboard backend and sets the swap interval; the destructor undoes the setup. The
 * size methods query SDL on each call, so they follow resizing and moves between displays.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <stdexcept>

#include <SDL.h>

#include "platform/core/Clipboard.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/sdl/web/BrowserPage.h"
#endif

namespace Platform::Sdl {
namespace {

// SDL keeps these attributes globally and reads them when a window and context are made, so this
// must run before each attempt. The reset stops a refused desktop request from leaving its
// forward-compatible flag in the ES request that follows.
void RequestContext(GlFlavor flavor) {
    SDL_GL_ResetAttributes();
    if (flavor == GlFlavor::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is multisampled offscreen; the window itself needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    // Every screen shape is laid out, so a phone may be held either way.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait");
    // A phone's back key arrives as a key press (SDL_SCANCODE_AC_BACK) instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());

    const GlFlavor first = options.gles ? GlFlavor::Es30 : GlFlavor::Desktop33;
    const GlFlavor second = options.gles ? GlFlavor::Desktop33 : GlFlavor::Es30;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::string errors;
    // Each attempt gets a new window, because the attributes shape the window as well as the
    // context. With `gles` false the order is Desktop33, then Es30; the first success ends the
    // loop.
    for (const GlFlavor flavorTried : {first, second}) {
        RequestContext(flavorTried);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (window == nullptr) {
            errors += std::string(FlavorName(flavorTried)) + ": " + SDL_GetError() + "; ";
            continue;
        }
        context = SDL_GL_CreateContext(window);
        if (context != nullptr) {
            flavor = flavorTried;
            break;
        }
        errors += std::string(FlavorName(flavorTried)) + ": " + SDL_GetError() + "; ";
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    // Reached with a null context whether the window or the context was refused. A constructor
    // that throws never has its destructor run, so the subsystems are closed here; `errors` by
    // then holds one entry per attempt.
    if (context == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no OpenGL context: " + errors);
    }
    // The swap interval set below applies to the current context, so this has to come first.
    SDL_GL_MakeCurrent(window, context);
#ifdef __EMSCRIPTEN__
    // SDL's clipboard in the browser is its own memory; the page's reaches the system's.
    Platform::Clipboard::SetBackend(OfferTextToPage);
#else
    Platform::Clipboard::SetBackend(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
#endif
    // Vsync keeps the frame rate at the display's and the battery cool; adaptive where offered.
    if (options.vsync) {
        // An interval of -1 asks for adaptive vsync; a non-zero result means it was refused, and
        // plain vsync is requested instead.
        if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

SdlWindow::~SdlWindow() {
    // The clipboard backend is withdrawn first, while SDL is still running, since the desktop one
    // calls into SDL.
    Platform::Clipboard::SetBackend({});
    if (context != nullptr)
        SDL_GL_DeleteContext(context);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PointSize(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
}

// Compares widths only: 1280 points backed by 2560 pixels give 2.0. A zero width gives 1.0 rather
// than a division by zero.
float SdlWindow::PixelScale() const {
    int pw = 0, ph = 0, dw = 0, dh = 0;
    PointSize(pw, ph);
    DrawableSize(dw, dh);
    return pw > 0 ? static_cast<float>(dw) / static_cast<float>(pw) : 1.0f;
}

float SdlWindow::Dpi() const {
    float ddpi = 0.0f, hdpi = 0.0f, vdpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A vertical density under 20 counts as unknown too, so a display reporting 0 yields 96.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || vdpi < 20.0f)
        return 96.0f;
    return vdpi;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace Platform::Sdl
