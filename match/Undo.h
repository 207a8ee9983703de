#pragma once
// The name the advert manager of the plain scenes still gives the take-back component, until it
// names TakeBackButton itself.
#include "match/TakeBackButton.h"

namespace Assets::Project::Kestrix {

using undo = TakeBackButton;

}  // namespace Assets::Project::Kestrix
