#pragma once
// Starts "Game" at once, without the loading screen.
#include "platform/core/Component.h"

namespace Menus {

class LoadGame : public Platform::Component {
  public:
    void load();
};

}  // namespace Menus
