#pragma once
// What the house advert shows: the game's name, a board diagram of a game in progress and the
// five boards one can play on, all drawn with plain controls so it needs nothing downloaded.
#include "platform/core/GameObject.h"

namespace Content {

// Adds the advert's content as children of its full-screen panel.
void BuildHouseAdvertCreative(Platform::GameObject& panel);

}  // namespace Content
