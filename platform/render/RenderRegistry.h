#pragma once
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Registry.h"

namespace Platform {

// The renderers, cameras and lights of the runtime, in the order they were created.
class RenderRegistry {
  public:
    Registry<MeshRenderer> meshRenderers;
    Registry<SkinnedMeshRenderer> skinnedRenderers;
    Registry<Camera> cameras;
    Registry<Light> lights;
};

}  // namespace Platform
