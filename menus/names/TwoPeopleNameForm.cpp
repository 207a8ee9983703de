/*
 * Shows the stored names and time control at the start; on submit it stores them and swaps this
 * form for the next panel, but only after the name check has passed. Card one's name decides both
 * colours, and card two simply gets the other one.
 */
#include "menus/names/TwoPeopleNameForm.h"

#include "match/StoredKeys.h"
#include "menus/names/NameCheck.h"
#include "menus/names/TimeControlChoice.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

void TwoPeopleNameForm::SubmitNames() {
    if (!CheckNames(cardOneName, cardTwoName, error,
                    {"Enter name lenght must <= 5", "Name should not be same."}))
        return;
    StoreChosenTimeControl(timeControl);
    SetError(error, "");
    ShowPanel(form, false);
    ShowPanel(next, true);
    // With card one named "Black", "Anna" in its field is stored as Black's name and card two's as
    // White's.
    const bool oneIsBlack = ObjectName(cardOne) == "Black";
    Keys::BlackPlayerName.Set(FieldText(oneIsBlack ? cardOneName : cardTwoName));
    Keys::WhitePlayerName.Set(FieldText(oneIsBlack ? cardTwoName : cardOneName));
    checkedCardOneName = FieldText(cardOneName);
    checkedCardTwoName = FieldText(cardTwoName);
}

void TwoPeopleNameForm::Start() {
    const bool oneIsBlack = ObjectName(cardOne) == "Black";
    ShowStoredName(cardOneName, oneIsBlack ? "Black" : "White");
    ShowStoredName(cardTwoName, oneIsBlack ? "White" : "Black");
    ShowStoredTimeControl(timeControl);
}

}  // namespace Menus
