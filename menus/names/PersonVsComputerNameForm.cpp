/*
 * Fills the form from the stored settings when it starts, and on submit stores what it holds and
 * opens the next panel. Both directions take the colours from the name of the computer's card, so
 * each name returns to its own field as long as that name is unchanged. A failed name check ends
 * the submit before a setting is stored or a panel switched.
 */
#include "menus/names/PersonVsComputerNameForm.h"

#include "match/StoredKeys.h"
#include "menus/names/NameCheck.h"
#include "menus/names/TimeControlChoice.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

void PersonVsComputerNameForm::SubmitNames() {
    if (!CheckNames(computerName, personName, error,
                    {"Enter name lenght must <= 5", "name should not be same."}))
        return;
    const Platform::Dropdown* list = dropdown.Get();
    // Without a list the option counts as 0, so depth 2 is stored; option 3 would store depth 5.
    const int d = list != nullptr ? list->Value() : 0;
    // A card name other than exactly "Black" makes the computer White.
    const bool botIsBlack = ObjectName(computerCard) == "Black";
    Keys::PersonVsComputerBotColour.Set(botIsBlack ? "Black" : "White");
    (botIsBlack ? Keys::BlackPlayerName : Keys::WhitePlayerName).Set(FieldText(computerName));
    (botIsBlack ? Keys::WhitePlayerName : Keys::BlackPlayerName).Set(FieldText(personName));
    Keys::PersonVsComputerDepthOption.Set(d + 2);
    StoreChosenTimeControl(timeControl);
    SetError(error, "");
    ShowPanel(form, false);
    ShowPanel(selection, true);
}

void PersonVsComputerNameForm::Start() {
    const bool botIsBlack = ObjectName(computerCard) == "Black";
    ShowStoredName(computerName, botIsBlack ? "Black" : "White");
    ShowStoredName(personName, botIsBlack ? "White" : "Black");
    ShowStoredDepth(dropdown, Keys::PersonVsComputerDepthOption);
    ShowStoredTimeControl(timeControl);
}

}  // namespace Menus
