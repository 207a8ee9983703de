#include "menus/names/ColourCards.h"

namespace Menus {

void ColourCards::Start() {
    if (Platform::Button* button = one.Get())
        button->onClick.AddListener([this] { SwapColours(); });
    MakeCard(One, fieldOne, true);
    MakeCard(Two, fieldTwo, false);
}

void ColourCards::SwapColours() {
    const Platform::Button* button = one.Get();
    const bool oneIsBlack = button != nullptr && button->GetGameObject().Name() == "Black";
    MakeCard(One, fieldOne, !oneIsBlack);
    MakeCard(Two, fieldTwo, oneIsBlack);
}

void ColourCards::MakeCard(const Platform::Ref<Platform::GameObject>& card,
                           const Platform::Ref<Platform::InputField>& field, bool black) const {
    const char* colour = black ? "Black" : "White";
    if (Platform::GameObject* object = card.Get()) {
        object->SetName(colour);
        if (auto* face = object->GetComponent<Platform::Image>())
            face->color = black ? blackFace : whiteFace;
    }
    if (Platform::InputField* name = field.Get())
        name->placeholder = colour;
}

}  // namespace Menus
