/*
 * Checks the two names of a game, stores each under the colour of its card and opens the next
 * panel; on opening, it shows the names stored earlier.
 */
#include "menus/names/CheckPlayersName.h"

#include "menus/names/NameCheck.h"
#include "platform/settings/PlayerPrefs.h"

void CheckPlayersName::checkname() {
    if (!CheckNames(text, text1, error,
                    {"Enter name lenght must <= 5", "Name should not be same."}))
        return;
    SetError(error, "");
    ShowPanel(thisobject, false);
    ShowPanel(next, true);
    // Card one's colour decides which field is Black's; card two takes the other colour.
    const bool oneIsBlack = ObjectName(one) == "Black";
    Platform::PlayerPrefs::SetString("BlackPlayer", FieldText(oneIsBlack ? text : text1));
    Platform::PlayerPrefs::SetString("WhitePlayer", FieldText(oneIsBlack ? text1 : text));
    // These two keep the order of the cards, whatever their colours.
    A = FieldText(text);
    B = FieldText(text1);
}

void CheckPlayersName::Start() {
    const bool oneIsBlack = ObjectName(one) == "Black";
    ShowStoredName(text, oneIsBlack ? "Black" : "White");
    ShowStoredName(text1, oneIsBlack ? "White" : "Black");
}
