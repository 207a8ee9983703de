#pragma once
// Which OpenGL the window got: desktop 3.3 core or OpenGL ES 3.0. Chosen once at start-up.
namespace Platform::Sdl {

enum class GlFlavor { Desktop33, Es30 };

inline const char* FlavorName(GlFlavor flavor) {
    return flavor == GlFlavor::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace Platform::Sdl
