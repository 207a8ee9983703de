/*
 * Takes the names, depths and time control for a game between two computers, stores them by colour
 * and opens the next panel. The colour is read from card one at the moment of submitting, so what
 * was typed stays with its card when the colours are swapped: a name on card one is stored as
 * Black's before a swap and as White's after it.
 */
#include "menus/names/ComputersNameForm.h"

#include "match/StoredKeys.h"
#include "menus/names/NameCheck.h"
#include "menus/names/TimeControlChoice.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace {
int Index(const Platform::Ref<Platform::Dropdown>& list) {
    const Platform::Dropdown* l = list.Get();
    return l != nullptr ? l->Value() : 0;
}
}  // namespace

void ComputersNameForm::SubmitNames() {
    // The check has to come first: it fills empty fields with their placeholders, which are then
    // read below.
    if (!CheckNames(cardOneName, cardTwoName, error,
                    {"Enter name lenght must < =5", "name should not be same."}))
        return;
    const int d1 = Index(depthOne);
    const int d2 = Index(depthTwo);
    const bool oneIsBlack = ObjectName(cardOne) == "Black";
    Keys::FirstComputerColour.Set(oneIsBlack ? "Black" : "White");
    Keys::BlackPlayerName.Set(FieldText(oneIsBlack ? cardOneName : cardTwoName));
    Keys::WhitePlayerName.Set(FieldText(oneIsBlack ? cardTwoName : cardOneName));
    // Options count from 0 and depths from 2: with card one White, d1 = 0 and d2 = 2, Black gets 4
    // and White 2.
    Keys::BlackDepthOption.Set((oneIsBlack ? d1 : d2) + 2);
    Keys::WhiteDepthOption.Set((oneIsBlack ? d2 : d1) + 2);
    StoreChosenTimeControl(timeControl);
    SetError(error, "");
    ShowPanel(form, false);
    ShowPanel(select, true);
}

void ComputersNameForm::Start() {
    const bool oneIsBlack = ObjectName(cardOne) == "Black";
    ShowStoredName(cardOneName, oneIsBlack ? "Black" : "White");
    ShowStoredName(cardTwoName, oneIsBlack ? "White" : "Black");
    ShowStoredDepth(depthOne, oneIsBlack ? Keys::BlackDepthOption : Keys::WhiteDepthOption);
    ShowStoredDepth(depthTwo, oneIsBlack ? Keys::WhiteDepthOption : Keys::BlackDepthOption);
    ShowStoredTimeControl(timeControl);
}

}  // namespace Menus
