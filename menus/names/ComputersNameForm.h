#pragma once
// The name form of the computer against itself: both names and depths under the colours of
// their cards (list option n is depth n + 2).
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class ComputersNameForm : public Platform::Component {
  public:
    // Shows what the form stored last time.
    void Start() override;
    Platform::Ref<Platform::GameObject> cardOne;  // card one; its name is its colour
    Platform::Ref<Platform::InputField> cardOneName, cardTwoName;  // names on card one and card two
    Platform::Ref<Platform::Dropdown> depthOne, depthTwo;  // depths on card one and card two
    Platform::Ref<Platform::GameObject> form;
    Platform::Ref<Platform::GameObject> select;  // the panel to open
    Platform::Ref<Platform::Text> error;

    Platform::Ref<Platform::Dropdown> timeControl;  // "TimeControl": None, 1+0, 3+2, ...

    void SubmitNames();
};

}  // namespace Menus
