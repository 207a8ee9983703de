#include "content/scenes/AnimatedGameUndo.h"

#include "content/scenes/UndoOffer.h"
#include "match/GameController1.h"
#include "match/Undo1.h"
#include "menus/AdvertManager.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/Spawner1.h"

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;

void BuildAnimatedGameUndo(Kestrix::GameController1& controller, Kestrix::Spawner1& spawner,
                           GameObject& canvas, GameObject& backButton, GameObject& characters) {
    UseHouseAdvertsUnlessSet();

    GameObject& undoObject = GameObject::Create("undo1");
    auto& taker = undoObject.AddComponent<Kestrix::undo1>();
    taker.gc = controller;
    taker.Spawner = spawner;
    taker.Back = backButton;
    // Every character of this scene lives in the one container.
    taker.Piecess = characters;
    taker.Pie = characters;

    GameObject& adObject = GameObject::Create("admanager1");
    auto& ads = adObject.AddComponent<Menus::AdvertManager>();
    ads.gameId = kAdvertGameId;
    ads.initializesService = true;  // the house advert needs no store
    ads.asksForTestAdverts = false;
    ads.logsAdvertState = false;
    ads.RewardWith(taker, &Kestrix::undo1::twotest);

    taker.adManager1 = ads;
    const Platform::Ref<Menus::AdvertManager> adsRef(ads);
    taker.clockaddss = BuildOfferPanel(canvas, "clockaddss", [adsRef] {
        if (Menus::AdvertManager* manager = adsRef.Get())
            manager->ShowRewardedAdvert();
    });

    if (auto* button = backButton.GetComponent<Platform::Button>()) {
        const Platform::Ref<Kestrix::undo1> ref(taker);
        button->onClick.AddListener([ref] {
            if (Kestrix::undo1* shown = ref.Get())
                shown->back();
        });
    }
}

}  // namespace Content
