/*
 * Gives the two cards opposite colours, Black on card one at the start, and exchanges them on each
 * press of the button.
 */
#include "menus/names/ColourCards.h"

namespace Menus {

void ColourCards::Start() {
    if (Platform::Button* button = swapButton.Get())
        button->onClick.AddListener([this] { SwapColours(); });
    MakeCard(cardOne, cardOneName, true);
    MakeCard(cardTwo, cardTwoName, false);
}

void ColourCards::SwapColours() {
    const Platform::Button* button = swapButton.Get();
    // The colour is read from the button's object but written to cardOne's, so both must be the
    // same object for presses to alternate. It is read before MakeCard renames the card.
    const bool oneIsBlack = button != nullptr && button->GetGameObject().Name() == "Black";
    MakeCard(cardOne, cardOneName, !oneIsBlack);
    MakeCard(cardTwo, cardTwoName, oneIsBlack);
}

void ColourCards::MakeCard(const Platform::Ref<Platform::GameObject>& card,
                           const Platform::Ref<Platform::InputField>& field, bool black) const {
    const char* colour = black ? "Black" : "White";
    if (Platform::GameObject* object = card.Get()) {
        object->SetName(colour);
        if (auto* face = object->GetComponent<Platform::Image>())
            face->color = black ? blackFace : whiteFace;
    }
    // The name form copies this placeholder into a field left empty, so it has to follow the
    // card's colour.
    if (Platform::InputField* name = field.Get())
        name->placeholder = colour;
}

}  // namespace Menus
