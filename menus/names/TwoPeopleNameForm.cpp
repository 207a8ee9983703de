#include "menus/names/TwoPeopleNameForm.h"

#include "match/StoredKeys.h"
#include "menus/names/NameCheck.h"
#include "menus/names/TimeControlChoice.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

void TwoPeopleNameForm::SubmitNames() {
    if (!CheckNames(text, text1, error,
                    {"Enter name lenght must <= 5", "Name should not be same."}))
        return;
    StoreChosenTimeControl(timeControl);
    SetError(error, "");
    ShowPanel(form, false);
    ShowPanel(next, true);
    const bool oneIsBlack = ObjectName(one) == "Black";
    Keys::BlackPlayerName.Set(FieldText(oneIsBlack ? text : text1));
    Keys::WhitePlayerName.Set(FieldText(oneIsBlack ? text1 : text));
    A = FieldText(text);
    B = FieldText(text1);
}

void TwoPeopleNameForm::Start() {
    const bool oneIsBlack = ObjectName(one) == "Black";
    ShowStoredName(text, oneIsBlack ? "Black" : "White");
    ShowStoredName(text1, oneIsBlack ? "White" : "Black");
    ShowStoredTimeControl(timeControl);
}

}  // namespace Menus
