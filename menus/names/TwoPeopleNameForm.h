#pragma once
// The name form of a game between two people: stores the names under the colours of their
// cards and opens the next panel.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class TwoPeopleNameForm : public Platform::Component {
  public:
    // Shows what the form stored last time.
    void Start() override;
    Platform::Ref<Platform::InputField> cardOneName, cardTwoName;  // names on card one and card two
    Platform::Ref<Platform::GameObject> next;                      // the panel to open
    Platform::Ref<Platform::GameObject> form;                      // this form
    std::string checkedCardOneName, checkedCardTwoName;  // the two names after a passed check
    Platform::Ref<Platform::GameObject> cardOne;         // card one; its name is its colour
    Platform::Ref<Platform::Text> error;

    Platform::Ref<Platform::Dropdown> timeControl;  // "TimeControl": None, 1+0, 3+2, ...

    void SubmitNames();
};

}  // namespace Menus
