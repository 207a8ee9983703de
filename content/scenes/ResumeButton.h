#pragma once
// The main screen's "Resume game" button, shown when an unfinished game is kept in the data
// folder: it brings that game back in its scene, with its players and the same side on turn.
#include "platform/core/GameObject.h"

namespace Content {

void AddResumeButton(Platform::GameObject& mainScreen);

}  // namespace Content
