#pragma once
// Plain character templates for the animated scenes (index 1..12 as the engine numbers pieces,
// entry 0 empty): the character's skinned mesh and animator, a navigation agent, a body capsule
// on the layer "Pieces" with a trigger volume around it, the side's tag, the square component
// and the walk-and-fight components, wired. They carry no voices and no idle behaviours.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace Content {

std::vector<std::shared_ptr<Platform::GameObject>>& StandInCharacterTemplates();

}  // namespace Content
