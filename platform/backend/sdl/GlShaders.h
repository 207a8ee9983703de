#pragma once
// Shader sources of the renderer and their compilation. Sources are written once without a
// version line; the line (and the precision defaults ES wants) is chosen when the context exists.
#include <string>
#include <string_view>

#include "platform/backend/sdl/GlApi.h"
#include "platform/backend/sdl/GlFlavor.h"

namespace Platform::Sdl {

struct ShaderSources {
    std::string_view vertex;
    std::string_view fragment;
};

// The lit pass: key light with shadow map, ambient fill, shine, optional texture, emission,
// optional GPU skinning.
ShaderSources LitShader();
// Depth only, for the shadow map.
ShaderSources ShadowShader();
// Inverted hull pushed out along the normal by a width in pixels.
ShaderSources OutlineShader();

// Compiles and links, for rigid or for GPU-skinned meshes; throws std::runtime_error with the
// driver's log on failure.
GLuint BuildProgram(GlFlavor flavor, const ShaderSources& sources, std::string_view name,
                    bool skinned);

// Bones the skinning uniform block holds.
inline constexpr int kMaxBones = 64;

}  // namespace Platform::Sdl
