/*
 * Fills the form from the stored settings when it starts and writes them back to PlayerPrefs on
 * submit, then switches panels. Both methods derive the colours from the name of the bot's card,
 * and the person gets the other colour.
 */
#include "menus/names/checkbotandplayercolor.h"

#include "menus/names/NameCheck.h"
#include "platform/settings/PlayerPrefs.h"

using Platform::PlayerPrefs;

void checkbotandplayercolor::endpressed() {
    if (!CheckNames(text, text1, error,
                    {"Enter name lenght must <= 5", "name should not be same."}))
        return;
    const Platform::Dropdown* list = dropdown.Get();
    const int d = list != nullptr ? list->Value() : 0;
    const bool botIsBlack = ObjectName(botcard) == "Black";
    PlayerPrefs::SetString("BotColor", botIsBlack ? "Black" : "White");
    PlayerPrefs::SetString(botIsBlack ? "BlackPlayer" : "WhitePlayer", FieldText(Botint_text));
    PlayerPrefs::SetString(botIsBlack ? "WhitePlayer" : "BlackPlayer", FieldText(Playerint_text));
    // Option n is stored as n + 2, so the first option, or a missing list, gives 2. Start reads
    // the same key back.
    PlayerPrefs::SetInt("Depth", d + 2);
    SetError(error, "");
    ShowPanel(thisgameobject, false);
    ShowPanel(selection, true);
}

void checkbotandplayercolor::Start() {
    const bool botIsBlack = ObjectName(botcard) == "Black";
    ShowStoredName(Botint_text, botIsBlack ? "Black" : "White");
    ShowStoredName(Playerint_text, botIsBlack ? "White" : "Black");
    ShowStoredDepth(dropdown, "Depth");
}
