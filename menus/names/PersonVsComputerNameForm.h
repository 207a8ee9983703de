#pragma once
// The name form of a game against the computer: the computer's colour (its card's), both names
// under their colours, and the computer's depth (list option n is depth n + 2).
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class PersonVsComputerNameForm : public Platform::Component {
  public:
    // Shows what the form stored last time.
    void Start() override;
    Platform::Ref<Platform::Dropdown> dropdown;  // the computer's depth
    Platform::Ref<Platform::GameObject>
        computerCard;  // the computer's card; its name is its colour
    Platform::Ref<Platform::GameObject> form;
    Platform::Ref<Platform::GameObject> selection;                 // the panel to open
    Platform::Ref<Platform::InputField> computerName, personName;  // card one's and card two's
    Platform::Ref<Platform::Text> error;

    Platform::Ref<Platform::Dropdown> timeControl;  // "TimeControl": None, 1+0, 3+2, ...

    void SubmitNames();
};

}  // namespace Menus
