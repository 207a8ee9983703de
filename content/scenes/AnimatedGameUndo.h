#pragma once
// The undo of the animated game scenes: the undo component on the scene's undo button, the offer
// panel "clockaddss" it opens once the free take-backs are used, and the advert manager behind
// the panel's button (the house advert unless another service was set).
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
class AnimatedMatchSpawner;
}  // namespace Assets::Project::Kestrix

namespace Content {

// `characters` is the container of the characters, re-armed after every take-back.
void BuildAnimatedGameUndo(::Assets::Project::Kestrix::MatchController& controller,
                           ::Assets::Project::Kestrix::AnimatedMatchSpawner& spawner,
                           Platform::GameObject& canvas, Platform::GameObject& backButton,
                           Platform::GameObject& characters);

}  // namespace Content
