#pragma once
// What draws an object: a rigid mesh renderer, a skinned renderer posed by the animator on the same
// object (or the nearest one above it), and the outline effect around an object's renderers.
#include <glm/glm.hpp>

#include "platform/animation/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Platform {

class Animator;

class MeshRenderer : public Component {
  public:
    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    // A world-space shift of what is drawn, for an eased slide: the object itself (its colliders,
    // its square) is already where it belongs.
    glm::vec3 drawOffset{0.0f};

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
};

class SkinnedMeshRenderer : public Component {
  public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
        : Component(other),
          mesh(other.mesh),
          material(other.material),
          skeleton(other.skeleton),
          castShadows(other.castShadows) {}

    MeshPtr mesh;  // with bone weights
    MaterialPtr material;
    SkeletonPtr skeleton;
    bool castShadows = true;

    // The skinning matrices to draw with: the animator's pose, or the bind pose without one.
    const std::vector<glm::mat4>* Skinning();

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;

  private:
    Ref<Animator> animator;
    bool searched = false;
    Pose bindPose;
};

class Outline : public Component {
  public:
    float width = 0.0f;  // 0 = no outline
    glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
};

class Light : public Component {
  public:
    // Shines along the object's forward axis.
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.28f, 0.30f, 0.35f};
    bool shadows = true;

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
};

}  // namespace Platform
