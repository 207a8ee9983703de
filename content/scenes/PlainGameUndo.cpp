/*
 * Wires the undo component, the offer panel and the advert manager into a ring of references. A
 * press on the back button calls the undo component's back(), and a press in the panel calls the
 * advert manager, which holds the undo component in turn. Both objects are therefore created
 * before the links between them are filled in.
 */
#include "content/scenes/PlainGameUndo.h"

#include "content/scenes/UndoOffer.h"
#include "match/GameController.h"
#include "match/Undo.h"
#include "menus/AdManager.h"
#include "platform/ui/Controls.h"
#include "presentation/Spawner.h"

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;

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
    // The click handlers hold a Ref and look the component up at each press, so a press after it
    // is gone does nothing.
    const Platform::Ref<AdManager> adsRef(ads);
    taker.clickadd = BuildOfferPanel(canvas, "clickadd", [adsRef] {
        if (AdManager* manager = adsRef.Get())
            manager->displayInterstitialAD();
    });

    // Without a Button component on the object, no handler is attached.
    if (auto* button = backButton.GetComponent<Platform::Button>()) {
        const Platform::Ref<Kestrix::undo> ref(taker);
        button->onClick.AddListener([ref] {
            if (Kestrix::undo* shown = ref.Get())
                shown->back();
        });
    }
}

}  // namespace Content
