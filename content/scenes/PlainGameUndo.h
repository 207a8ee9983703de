#pragma once
// The undo of the plain game scenes: the undo component on the scene's undo button, the offer
// panel it opens once the free take-backs are used, and the advert manager behind the panel's
// button. The advert service is the house advert unless one was set before (tests set a scripted
// one).
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class GameController;
class Spawner;
}  // namespace Assets::Project::Kestrix

namespace Content {

// The advert service's game identifier of this game (seven digits).
inline constexpr const char* kAdvertGameId = "5284917";

void BuildPlainGameUndo(::Assets::Project::Kestrix::GameController& controller,
                        ::Assets::Project::Kestrix::Spawner& spawner, Platform::GameObject& canvas,
                        Platform::GameObject& backButton);

}  // namespace Content
