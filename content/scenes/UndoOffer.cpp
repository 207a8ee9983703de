/*
 * Fills the advert service slot when it is empty and builds the modal panel that offers an advert
 * for one more take-back. Both buttons hide the panel; the watch button then runs the caller's
 * callback, which has to show the advert and grant the move, since nothing here does.
 */
#include "content/scenes/UndoOffer.h"

#include <memory>

#include "content/scenes/HouseAdvertCreative.h"
#include "content/scenes/MainMenuWidgets.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace {

using MenuWidgets::AddButton;
using MenuWidgets::AddText;
using Platform::GameObject;
using Platform::RectLayout;

constexpr float kAdvertSeconds = 5.0f;

}  // namespace

void UseHouseAdvertsUnlessSet() {
    // Only an empty slot is filled, so a second call keeps the service that is already there.
    if (Platform::AdService::Instance() == nullptr)
        Platform::AdService::SetInstance(
            std::make_shared<Platform::LocalAdService>(BuildHouseAdvertCreative, kAdvertSeconds));
}

GameObject& BuildOfferPanel(GameObject& canvas, const std::string& name,
                            std::function<void()> watchAdvert) {
    GameObject& offer = GameObject::Create(name, canvas);
    auto& panel = offer.AddComponent<Platform::Panel>();
    panel.rect = RectLayout::Centered({0.5f, 0.5f}, {1000.0f, 520.0f});
    panel.color = {0.05f, 0.06f, 0.10f, 0.96f};
    panel.modal = true;
    AddText(offer, name + "Title", "No free undos left",
            RectLayout::Centered({0.5f, 1.0f}, {940.0f, 90.0f}, {0.0f, -80.0f}), 56.0f);
    AddText(offer, name + "Text", "Watch a short advert to take back one more move.",
            RectLayout::Centered({0.5f, 1.0f}, {900.0f, 130.0f}, {0.0f, -200.0f}), 38.0f);
    const Platform::Ref<GameObject> offerRef(offer);
    Platform::Button& watch =
        AddButton(offer, name + "Watch", "Watch advert",
                  RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {-230.0f, 100.0f}), {},
                  {0.85f, 0.55f, 0.12f, 1.0f});
    watch.onClick.AddListener([offerRef, watchAdvert = std::move(watchAdvert)] {
        // The panel closes before the callback runs, so a callback that opens it again is not
        // undone.
        if (GameObject* shown = offerRef.Get())
            shown->SetActive(false);
        if (watchAdvert)
            watchAdvert();
    });
    // Measured from the middle, the watch button spans -440 to -20 and this one 80 to 420, both
    // within the panel's half width of 500.
    Platform::Button& notNow =
        AddButton(offer, name + "Close", "Not now",
                  RectLayout::Centered({0.5f, 0.0f}, {340.0f, 110.0f}, {250.0f, 100.0f}), {},
                  {0.35f, 0.36f, 0.42f, 1.0f});
    notNow.onClick.AddListener([offerRef] {
        if (GameObject* shown = offerRef.Get())
            shown->SetActive(false);
    });
    offer.SetActive(false);
    return offer;
}

}  // namespace Content
