#pragma once
// A small software renderer for the menu's preview pictures: depth-buffered, lit triangles with
// their material's colour and texture, seen through the same kind of camera as the game scenes,
// drawn at twice the size and averaged down so edges come out smooth. Plain CPU code: it runs on
// a worker while the menu goes on.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace Content {

class SoftwareRaster {
  public:
    // `width` x `height` is the size of the finished picture.
    SoftwareRaster(int width, int height);

    // A camera at `eye` looking at `target`, vertical field of view in degrees; +X of the camera
    // is on the right of the picture, as in the scenes.
    void SetCamera(const glm::vec3& eye, const glm::vec3& target, float fieldOfView);
    // Direction the key light shines towards.
    void SetLight(const glm::vec3& direction) { lightDirection = glm::normalize(direction); }
    // A vertical gradient behind everything; alpha 0 leaves the picture see-through there.
    void Clear(const glm::vec4& top, const glm::vec4& bottom);

    void Draw(const Platform::Mesh& mesh, const glm::mat4& model,
              const Platform::Material& material);

    // The finished picture, bottom row first (row 0 at v = 0).
    Platform::TexturePtr Finish(const std::string& name) const;

  private:
    struct Varying {
        glm::vec4 clip;
        glm::vec3 world;
        glm::vec3 normal;
        glm::vec2 uv;
    };
    void DrawTriangle(const Varying& a, const Varying& b, const Varying& c,
                      const Platform::Material& material);
    glm::vec3 Shade(const glm::vec3& world, glm::vec3 normal, const glm::vec2& uv,
                    const Platform::Material& material) const;

    int outWidth, outHeight;
    int width, height;  // of the supersampled buffers
    std::vector<glm::vec4> colour;
    std::vector<float> depth;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 lightDirection{-0.5f, -1.0f, 0.35f};
};

}  // namespace Content
