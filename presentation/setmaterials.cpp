/*
 * Start collects the skinned renderers below this object unless some were already listed, then
 * remembers the material of the first one still present; setMaterialsofobject later puts one
 * shared material on all that remain.
 */
#include "presentation/setmaterials.h"

#include "platform/core/GameObject.h"

void setmaterials::Start() {
    if (skinedrenders.empty()) {
        std::vector<Platform::SkinnedMeshRenderer*> found;
        GetGameObject().GetComponentsInChildren(found);
        for (Platform::SkinnedMeshRenderer* renderer : found)
            skinedrenders.emplace_back(renderer);
    }
    SaveMaterialOfObject();
}

const Platform::MaterialPtr& setmaterials::SaveMaterialOfObject() {
    for (const auto& ref : skinedrenders) {
        if (const Platform::SkinnedMeshRenderer* renderer = ref.Get()) {
            SaveObjectMaterials = renderer->material;
            break;
        }
    }
    // When no renderer is left, this is still the material stored earlier.
    return SaveObjectMaterials;
}

void setmaterials::setMaterialsofobject(const Platform::MaterialPtr& mat) {
    for (const auto& ref : skinedrenders)
        if (Platform::SkinnedMeshRenderer* renderer = ref.Get())
            renderer->material = mat;
}
