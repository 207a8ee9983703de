/*
 * Enters renderers, lights and cameras in the runtime's render registry on Attach and takes them
 * out on Detach, and picks the matrices a skinned mesh is drawn with. The registry holds bare
 * pointers, so Detach has to run before the component is freed.
 */
#include "platform/render/Renderers.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

void MeshRenderer::Attach(Runtime& runtime) {
    runtime.Rendering().meshRenderers.Add(this);
}
void MeshRenderer::Detach(Runtime& runtime) {
    runtime.Rendering().meshRenderers.Remove(this);
}
void SkinnedMeshRenderer::Attach(Runtime& runtime) {
    runtime.Rendering().skinnedRenderers.Add(this);
}
void SkinnedMeshRenderer::Detach(Runtime& runtime) {
    runtime.Rendering().skinnedRenderers.Remove(this);
}
void Light::Attach(Runtime& runtime) {
    runtime.Rendering().lights.Add(this);
}
void Light::Detach(Runtime& runtime) {
    runtime.Rendering().lights.Remove(this);
}
void Camera::Attach(Runtime& runtime) {
    runtime.Rendering().cameras.Add(this);
}
void Camera::Detach(Runtime& runtime) {
    runtime.Rendering().cameras.Remove(this);
}

const std::vector<glm::mat4>* SkinnedMeshRenderer::Skinning() {
    // The search runs on the first call only, and a miss is remembered too. The copy constructor
    // leaves the result out, so a clone searches from its own place.
    if (!searched) {
        animator = GetGameObject().GetComponentInParent<Animator>();
        searched = true;
    }
    if (Animator* a = animator.Get();
        a != nullptr && a->HasPose() && !a->CurrentPose().skinning.empty())
        return &a->CurrentPose().skinning;
    if (!skeleton)
        return nullptr;
    // Built on first use, when the size is still 0.
    if (bindPose.skinning.size() != skeleton->bones.size())
        bindPose.Reset(*skeleton);
    return &bindPose.skinning;
}

}  // namespace Platform
