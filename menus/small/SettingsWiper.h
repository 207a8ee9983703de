#pragma once
// Wipes every stored setting when its object starts. It sits on no object of the shipped scenes:
// a person's names, board and choices are kept from run to run, and the menu's "close" button
// wipes them on request. A scene that wants a clean slate each time it opens can carry it.
#include "platform/core/Component.h"

namespace Menus {

class SettingsWiper : public Platform::Component {
  public:
    void Start() override;
};

// Has no behaviour.
class GameControllerPlaceholder : public Platform::Component {};

}  // namespace Menus
