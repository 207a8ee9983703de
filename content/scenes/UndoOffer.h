#pragma once
// What the undo of every game scene shows beside its button: the house advert as the advert
// service unless one was set before (tests set a scripted one), and the offer panel opened once
// the free take-backs are used up.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace Content {

// The advert service's game identifier of this game (seven digits).
inline constexpr const char* kAdvertGameId = "5284917";

void UseHouseAdvertsUnlessSet();

// The offer panel `name` (hidden): one more take-back for an advert (button `name`+"Watch", which
// closes the panel and calls `watchAdvert`) or not now (`name`+"Close"). While it shows, the board
// takes no touches.
Platform::GameObject& BuildOfferPanel(Platform::GameObject& canvas, const std::string& name,
                                      std::function<void()> watchAdvert);

}  // namespace Content
