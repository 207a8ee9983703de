#pragma once
// The one place the renderer takes its OpenGL declarations from. Desktop Linux needs no loader:
// libGL exports the core entry points. The renderer uses only calls that OpenGL ES 3.0 also has,
// so the same code runs on a 3.3 core and on an ES 3.0 context; in the browser that context is
// WebGL 2, declared by the ES 3.0 header.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
