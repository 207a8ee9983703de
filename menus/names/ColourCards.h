#pragma once
// The two colour cards of a name form. A card's colour is the name of its object ("Black" or
// "White"); the button on card one swaps the colours of both cards, their faces and the
// placeholders of their name fields.
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class ColourCards : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> cardOne, cardTwo;  // the card objects
    Platform::Ref<Platform::Button> swapButton;            // the button on card one
    // The card faces, as the fill of each card's picture.
    glm::vec4 blackFace{0.12f, 0.12f, 0.14f, 1.0f};
    glm::vec4 whiteFace{0.93f, 0.91f, 0.86f, 1.0f};
    Platform::Ref<Platform::InputField> cardOneName, cardTwoName;

    void Start() override;
    void SwapColours();

  private:
    void MakeCard(const Platform::Ref<Platform::GameObject>& card,
                  const Platform::Ref<Platform::InputField>& field, bool black) const;
};

}  // namespace Menus
