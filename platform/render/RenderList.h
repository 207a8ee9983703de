#pragma once
// What one frame shows: the camera, the key light and every visible mesh with its material and
// world matrix. The scene model fills it each frame; a backend draws it. Plain data, rebuilt in
// place every frame (clear() keeps the capacity, so a warm frame allocates nothing).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Platform {

struct DrawItem {
    const Mesh* mesh = nullptr;          // owned by the renderer component's MeshPtr
    const Material* material = nullptr;  // owned by the renderer component's MaterialPtr
    glm::mat4 model{1.0f};
    // Skinned meshes: one matrix per bone (pose skinning matrices), null for rigid meshes.
    const std::vector<glm::mat4>* skinning = nullptr;
    float outlineWidth = 0.0f;  // 0 = no outline
    glm::vec4 outlineColor{1.0f, 0.85f, 0.2f, 1.0f};
    bool castShadows = true;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec4 clearColor{0.08f, 0.09f, 0.12f, 1.0f};
    // The scene's camera sees its own +X on the right, which mirrors the view: triangles that are
    // counter-clockwise seen from outside then appear clockwise, and a renderer must take clockwise
    // triangles as front faces (glFrontFace(GL_CW)) when this is set.
    bool frontFaceClockwise = false;
};

struct LightView {
    glm::vec3 direction{-0.4f, -1.0f, -0.3f};  // towards which the light shines (world space)
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.28f, 0.30f, 0.35f};
    bool shadows = true;
};

struct RenderList {
    CameraView camera;
    LightView light;
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
};

}  // namespace Platform
