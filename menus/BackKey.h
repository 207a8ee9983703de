#pragma once
// The back key (Escape, a phone's back key) goes back one step: in a menu to the screen before,
// in a game to the main menu once the player confirms.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Menus {

// In a menu: a back press clicks the topmost visible button that leads back (any of
// `backButtonNames`), so the key does exactly what that button does. On the main screen there is
// none, and the key does nothing.
class MenuBackKey : public Platform::Component {
  public:
    std::vector<std::string> backButtonNames{"Back", "StylesBack"};

    void Update() override;
};

// In a game: a back press shows the confirmation panel (LeaveYes leaves for the main menu,
// LeaveNo stays); a second back press while it shows is "stay".
class LeaveGameOnBack : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> panel;

    void Update() override;
    void Ask();
    void Leave();
    void Stay();
};

}  // namespace Menus
