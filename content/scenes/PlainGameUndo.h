#pragma once
// The undo of the plain game scenes: the undo component on the scene's undo button, the offer
// panel it opens once the free take-backs are used, and the advert manager behind the panel's
// button. The advert service is the house advert unless one was set before (tests set a scripted
// one).
#include "content/scenes/UndoOffer.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
class Spawner;
}  // namespace Assets::Project::Kestrix

namespace Content {

void BuildPlainGameUndo(::Assets::Project::Kestrix::MatchController& controller,
                        ::Assets::Project::Kestrix::Spawner& spawner, Platform::GameObject& canvas,
                        Platform::GameObject& backButton);

}  // namespace Content
