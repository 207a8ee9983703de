#pragma once
// Surface look of a renderer: base colour, a shine factor and an optional texture that multiplies
// the colour. Materials are shared by reference; swapping a renderer's material is how highlights
// and styles change what the player sees.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace Platform {

class Material {
  public:
    Material() = default;
    Material(std::string n, glm::vec4 c, float s = 0.3f)
        : name(std::move(n)), color(c), shininess(s) {}

    std::string name;
    glm::vec4 color{1.0f};
    // 0 = matte, 1 = mirror-like highlight; the renderer maps it to a specular exponent and
    // strength.
    float shininess = 0.3f;
    TexturePtr texture;  // optional
    glm::vec2 textureScale{1.0f};
    glm::vec3 emission{0.0f};  // added unlit, for glowing highlights
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
