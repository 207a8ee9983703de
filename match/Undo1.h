#pragma once
// The name the advert manager of the animated scenes still gives the take-back component, until it
// names TakeBackButton itself.
#include "match/TakeBackButton.h"

namespace Assets::Project::Kestrix {

using undo1 = TakeBackButton;

}  // namespace Assets::Project::Kestrix
