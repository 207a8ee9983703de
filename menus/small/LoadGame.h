#pragma once
// Starts "Game" at once, without the loading screen.
#include "platform/core/Component.h"

class LoadGame : public Platform::Component {
  public:
    void load();
};
