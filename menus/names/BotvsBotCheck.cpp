/*
 * Checks the names of two computer players, files names and depths by colour rather than by card,
 * and moves on to the next panel; on opening, it fills the cards back in from the same keys.
 */
#include "menus/names/BotvsBotCheck.h"

#include "menus/names/NameCheck.h"
#include "platform/settings/PlayerPrefs.h"

using Platform::PlayerPrefs;

namespace {
// A missing list counts as option 0, which is stored as depth 2.
int Index(const Platform::Ref<Platform::Dropdown>& list) {
    const Platform::Dropdown* l = list.Get();
    return l != nullptr ? l->Value() : 0;
}
}  // namespace

void BotvsBotCheck::endbotvsbot() {
    if (!CheckNames(text, text1, error,
                    {"Enter name lenght must < =5", "name should not be same."}))
        return;
    const int d1 = Index(one_D);
    const int d2 = Index(two_D);
    // The name of the card's object is its colour; anything but "Black" is taken as White. With
    // card one Black, d1 = 1 and d2 = 3, "BlackDepth" becomes 3 and "WhiteDepth" 5.
    const bool oneIsBlack = ObjectName(one) == "Black";
    PlayerPrefs::SetString("BotoneColor", oneIsBlack ? "Black" : "White");
    PlayerPrefs::SetString("BlackPlayer", FieldText(oneIsBlack ? text : text1));
    PlayerPrefs::SetString("WhitePlayer", FieldText(oneIsBlack ? text1 : text));
    PlayerPrefs::SetInt("BlackDepth", (oneIsBlack ? d1 : d2) + 2);
    PlayerPrefs::SetInt("WhiteDepth", (oneIsBlack ? d2 : d1) + 2);
    SetError(error, "");
    ShowPanel(thisgameobject, false);
    ShowPanel(select, true);
}

void BotvsBotCheck::Start() {
    const bool oneIsBlack = ObjectName(one) == "Black";
    ShowStoredName(text, oneIsBlack ? "Black" : "White");
    ShowStoredName(text1, oneIsBlack ? "White" : "Black");
    ShowStoredDepth(one_D, oneIsBlack ? "BlackDepth" : "WhiteDepth");
    ShowStoredDepth(two_D, oneIsBlack ? "WhiteDepth" : "BlackDepth");
}
