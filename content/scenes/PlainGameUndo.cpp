#include "content/scenes/PlainGameUndo.h"

#include <memory>
#include <string>

#include "content/scenes/HouseAdvertCreative.h"
#include "match/GameController.h"
#include "match/Undo.h"
#include "menus/AdManager.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ui/Controls.h"
#include "presentation/Spawner.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;
namespace Kestrix = ::Assets::Project::Kestrix;

constexpr float kAdvertSeconds = 5.0f;

void UseHouseAdvertsUnlessSet() {
    if (Platform::AdService::Instance() == nullptr)
        Platform::AdService::SetInstance(
            std::make_shared<Platform::LocalAdService>(BuildHouseAdvertCreative, kAdvertSeconds));
}

Platform::Text& AddText(GameObject& parent, const std::string& name, const RectLayout& rect,
                        const std::string& text, float fontSize) {
    GameObject& object = GameObject::Create(name, parent);
    auto& label = object.AddComponent<Platform::Text>();
    label.rect = rect;
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

Platform::Button& AddButton(GameObject& parent, const std::string& name, const RectLayout& rect,
                            const std::string& label, glm::vec4 colour) {
    GameObject& object = GameObject::Create(name, parent);
    auto& button = object.AddComponent<Platform::Button>();
    button.rect = rect;
    button.label = label;
    button.color = colour;
    return button;
}

// The offer panel: one more take-back for an advert, or not now. While it shows, the board takes
// no touches.
GameObject& BuildOfferPanel(GameObject& canvas, const Platform::Ref<AdManager>& ads) {
    GameObject& offer = GameObject::Create("clickadd", canvas);
    auto& panel = offer.AddComponent<Platform::Panel>();
    panel.rect = RectLayout::Centered({0.5f, 0.5f}, {1000.0f, 520.0f});
    panel.color = {0.05f, 0.06f, 0.10f, 0.96f};
    panel.modal = true;
    AddText(offer, "clickaddTitle",
            RectLayout::Centered({0.5f, 1.0f}, {940.0f, 90.0f}, {0.0f, -80.0f}),
            "No free undos left", 56.0f);
    AddText(offer, "clickaddText",
            RectLayout::Centered({0.5f, 1.0f}, {900.0f, 130.0f}, {0.0f, -200.0f}),
            "Watch a short advert to take back one more move.", 38.0f);
    const Platform::Ref<GameObject> offerRef(offer);
    Platform::Button& watch =
        AddButton(offer, "clickaddWatch",
                  RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {-230.0f, 100.0f}),
                  "Watch advert", {0.85f, 0.55f, 0.12f, 1.0f});
    watch.onClick.AddListener([offerRef, ads] {
        if (GameObject* shown = offerRef.Get())
            shown->SetActive(false);
        if (AdManager* manager = ads.Get())
            manager->displayInterstitialAD();
    });
    Platform::Button& notNow =
        AddButton(offer, "clickaddClose",
                  RectLayout::Centered({0.5f, 0.0f}, {340.0f, 110.0f}, {250.0f, 100.0f}), "Not now",
                  {0.35f, 0.36f, 0.42f, 1.0f});
    notNow.onClick.AddListener([offerRef] {
        if (GameObject* shown = offerRef.Get())
            shown->SetActive(false);
    });
    offer.SetActive(false);
    return offer;
}

}  // namespace

void BuildPlainGameUndo(Kestrix::GameController& controller, Kestrix::Spawner& spawner,
                        GameObject& canvas, GameObject& backButton) {
    UseHouseAdvertsUnlessSet();

    GameObject& undoObject = GameObject::Create("undo");
    auto& taker = undoObject.AddComponent<Kestrix::undo>();
    taker.gc = controller;
    taker.Spawner = spawner;

    GameObject& adObject = GameObject::Create("AdManager");
    auto& ads = adObject.AddComponent<AdManager>();
    ads.appStoreID = kAdvertGameId;
    ads.istargetPlayStore = true;  // the house advert needs no store
    ads.isTestAd = false;
    ads.undo = taker;

    taker.adManager = ads;
    taker.clickadd = BuildOfferPanel(canvas, ads);

    if (auto* button = backButton.GetComponent<Platform::Button>()) {
        const Platform::Ref<Kestrix::undo> ref(taker);
        button->onClick.AddListener([ref] {
            if (Kestrix::undo* shown = ref.Get())
                shown->back();
        });
    }
}

}  // namespace Content
