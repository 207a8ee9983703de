#pragma once
// The clocks of a game scene: the component that keeps them (set as the controller's clock) and
// their faces, the texts `WhiteClock` and `BlackClock` on the boxes `WhiteClockBox` and
// `BlackClockBox`. Their places on each screen shape are the scene's layout.
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
}

namespace Content {

void AddGameClocks(Platform::GameObject& canvas,
                   ::Assets::Project::Kestrix::MatchController& controller);

}  // namespace Content
