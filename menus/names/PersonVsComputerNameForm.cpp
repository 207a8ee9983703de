#include "menus/names/PersonVsComputerNameForm.h"

#include "match/StoredKeys.h"
#include "menus/names/NameCheck.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

void PersonVsComputerNameForm::endpressed() {
    if (!CheckNames(text, text1, error,
                    {"Enter name lenght must <= 5", "name should not be same."}))
        return;
    const Platform::Dropdown* list = dropdown.Get();
    const int d = list != nullptr ? list->Value() : 0;
    const bool botIsBlack = ObjectName(botcard) == "Black";
    Keys::PersonVsComputerBotColour.Set(botIsBlack ? "Black" : "White");
    (botIsBlack ? Keys::BlackPlayerName : Keys::WhitePlayerName).Set(FieldText(Botint_text));
    (botIsBlack ? Keys::WhitePlayerName : Keys::BlackPlayerName).Set(FieldText(Playerint_text));
    Keys::PersonVsComputerDepthOption.Set(d + 2);
    SetError(error, "");
    ShowPanel(thisgameobject, false);
    ShowPanel(selection, true);
}

void PersonVsComputerNameForm::Start() {
    const bool botIsBlack = ObjectName(botcard) == "Black";
    ShowStoredName(Botint_text, botIsBlack ? "Black" : "White");
    ShowStoredName(Playerint_text, botIsBlack ? "White" : "Black");
    ShowStoredDepth(dropdown, Keys::PersonVsComputerDepthOption);
}

}  // namespace Menus
