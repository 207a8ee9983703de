/*
 * Swaps one material across a character's skinned renderers, collecting them from its children if
 * none were assigned, and remembers the material it began with.
 */
#include "presentation/CharacterMaterials.h"

#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

void CharacterMaterials::Start() {
    if (skinnedRenderers.empty()) {
        std::vector<Platform::SkinnedMeshRenderer*> found;
        GetGameObject().GetComponentsInChildren(found);
        for (Platform::SkinnedMeshRenderer* renderer : found)
            skinnedRenderers.emplace_back(renderer);
    }
    KeepOwnMaterial();
}

// Reads the first renderer still alive, and keeps the earlier value if there is none. Called after
// SetMaterial it would remember the replacement instead.
const Platform::MaterialPtr& CharacterMaterials::KeepOwnMaterial() {
    for (const auto& ref : skinnedRenderers) {
        if (const Platform::SkinnedMeshRenderer* renderer = ref.Get()) {
            ownMaterial = renderer->material;
            break;
        }
    }
    return ownMaterial;
}

void CharacterMaterials::SetMaterial(const Platform::MaterialPtr& mat) {
    for (const auto& ref : skinnedRenderers)
        if (Platform::SkinnedMeshRenderer* renderer = ref.Get())
            renderer->material = mat;
}

}  // namespace Assets::Project::Kestrix
