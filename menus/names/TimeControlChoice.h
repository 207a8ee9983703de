#pragma once
// The "TimeControl" list of the name forms and the custom panels: "None" and the time controls on
// offer. It shows the stored choice when the form opens and stores the chosen one when the game
// is started from it.
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

void ShowStoredTimeControl(const Platform::Ref<Platform::Dropdown>& list);
void StoreChosenTimeControl(const Platform::Ref<Platform::Dropdown>& list);

}  // namespace Menus
