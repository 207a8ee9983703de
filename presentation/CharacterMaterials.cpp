#include "presentation/CharacterMaterials.h"

#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

void CharacterMaterials::Start() {
    if (skinedrenders.empty()) {
        std::vector<Platform::SkinnedMeshRenderer*> found;
        GetGameObject().GetComponentsInChildren(found);
        for (Platform::SkinnedMeshRenderer* renderer : found)
            skinedrenders.emplace_back(renderer);
    }
    SaveMaterialOfObject();
}

const Platform::MaterialPtr& CharacterMaterials::SaveMaterialOfObject() {
    for (const auto& ref : skinedrenders) {
        if (const Platform::SkinnedMeshRenderer* renderer = ref.Get()) {
            SaveObjectMaterials = renderer->material;
            break;
        }
    }
    return SaveObjectMaterials;
}

void CharacterMaterials::setMaterialsofobject(const Platform::MaterialPtr& mat) {
    for (const auto& ref : skinedrenders)
        if (Platform::SkinnedMeshRenderer* renderer = ref.Get())
            renderer->material = mat;
}

}  // namespace Assets::Project::Kestrix
