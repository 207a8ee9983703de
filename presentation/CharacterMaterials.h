#pragma once
// Lets the highlight of the animated scenes swap a character's material and put its own back:
// the character's material is kept when its object starts, and any material can be given to all
// of its skinned renderers at once.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"

namespace Assets::Project::Kestrix {

class CharacterMaterials : public Platform::Component {
  public:
    Platform::MaterialPtr ownMaterial;  // the character's own
    // The character's skinned renderers; when none are set, those of the object and its children.
    std::vector<Platform::Ref<Platform::SkinnedMeshRenderer>> skinnedRenderers;

    // Reading it keeps the material of the first skinned renderer as the character's own.
    const Platform::MaterialPtr& KeepOwnMaterial();
    void SetMaterial(const Platform::MaterialPtr& mat);

    void Start() override;
};

}  // namespace Assets::Project::Kestrix
