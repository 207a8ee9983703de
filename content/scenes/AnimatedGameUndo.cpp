/*
 * Wires the undo of an animated game scene from three parts: the take-back component, the advert
 * manager and the offer panel. A click on the back button goes to the component's Press; the
 * panel's button asks the manager for a rewarded advert, and the reward is the component's
 * TakeOneBack. The component and the manager refer to each other, so both are created before the
 * links between them are complete.
 */
#include "content/scenes/AnimatedGameUndo.h"

#include "content/scenes/UndoOffer.h"
#include "match/MatchController.h"
#include "match/TakeBackButton.h"
#include "menus/AdvertManager.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/AnimatedMatchSpawner.h"

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;

void BuildAnimatedGameUndo(Kestrix::MatchController& controller,
                           Kestrix::AnimatedMatchSpawner& spawner, GameObject& canvas,
                           GameObject& backButton, GameObject& characters) {
    UseHouseAdvertsUnlessSet();

    GameObject& undoObject = GameObject::Create("undo1");
    auto& taker = undoObject.AddComponent<Kestrix::TakeBackButton>();
    taker.Settings.characters = true;
    taker.controller = controller;
    taker.pieceSpawner = spawner;
    taker.undoButton = backButton;
    // Every character of this scene lives in the one container.
    taker.characterContainer = characters;
    taker.otherCharacterContainer = characters;

    GameObject& adObject = GameObject::Create("admanager1");
    auto& ads = adObject.AddComponent<Menus::AdvertManager>();
    ads.gameId = kAdvertGameId;
    ads.initializesService = true;  // the house advert needs no store
    ads.asksForTestAdverts = false;
    ads.logsAdvertState = false;
    ads.RewardWith(taker, &Kestrix::TakeBackButton::TakeOneBack);

    taker.advertManager = ads;
    // The click handlers outlive this function, so they capture a Ref and look the component up at
    // each click; once it is gone, a click does nothing.
    const Platform::Ref<Menus::AdvertManager> adsRef(ads);
    taker.offerPanel = BuildOfferPanel(canvas, "clockaddss", [adsRef] {
        if (Menus::AdvertManager* manager = adsRef.Get())
            manager->ShowRewardedAdvert();
    });

    // A back button object without a Button component gets no listener; the rest of the wiring
    // stands regardless.
    if (auto* button = backButton.GetComponent<Platform::Button>()) {
        const Platform::Ref<Kestrix::TakeBackButton> ref(taker);
        button->onClick.AddListener([ref] {
            if (Kestrix::TakeBackButton* shown = ref.Get())
                shown->Press();
        });
    }
}

}  // namespace Content
