/*
 * Wires up a game scene's undo from three parts: a component that takes moves back, an advert
 * manager, and a panel offering a rewarded advert. A press on the scene's existing button goes to
 * the take-back component, while the panel's callback asks the manager for an advert, whose reward
 * is tied to `TakeOneBack`. On request a per-frame guard also switches the button off in games
 * without a person. The take-back component comes first and the manager before the panel, as each
 * later part refers to the earlier ones.
 */
#include "content/scenes/GameUndo.h"

#include "match/MatchController.h"
#include "match/TakeBackButton.h"
#include "menus/AdvertManager.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;

namespace {

// Undo is a person's: in a game between two computers (finished or not) the button stays out of
// sight, whenever the match would show it.
class UndoOnlyForAPerson : public Platform::Component {
  public:
    Platform::Ref<Kestrix::MatchController> controller;
    Platform::Ref<Platform::Button> button;

    void Update() override {
        const Kestrix::MatchController* match = controller.Get();
        Platform::Button* shown = button.Get();
        if (match == nullptr || shown == nullptr)
            return;
        const auto& players = match->Players();
        if (!players[0] || !players[1])
            return;  // not begun
        // One human is enough: a person against a computer gives true, two computers give false.
        // The guard writes in both directions, so the button comes back once a person plays.
        const bool person = players[0]->IsHuman() || players[1]->IsHuman();
        if (shown->Enabled() != person)
            shown->SetEnabled(person);
    }
};

}  // namespace

void BuildGameUndo(const GameUndoChoices& choices, Kestrix::MatchController& controller,
                   Platform::Component& spawner, GameObject& canvas, GameObject& backButton,
                   GameObject& pieces) {
    UseHouseAdvertsUnlessSet();

    GameObject& undoObject = GameObject::Create(choices.undoObjectName);
    auto& taker = undoObject.AddComponent<Kestrix::TakeBackButton>();
    taker.controller = controller;
    taker.pieceSpawner = spawner;
    if (choices.characters) {
        taker.Settings.characters = true;
        taker.undoButton = backButton;
        // Every character of the scene lives in the one container.
        taker.characterContainer = pieces;
        taker.otherCharacterContainer = pieces;
    }

    GameObject& adObject = GameObject::Create(choices.advertObjectName);
    auto& ads = adObject.AddComponent<Menus::AdvertManager>();
    ads.gameId = kAdvertGameId;
    ads.initializesService = true;  // the house advert needs no store
    ads.asksForTestAdverts = false;
    ads.logsAdvertState = choices.logsAdvertState;
    ads.RewardWith(taker, &Kestrix::TakeBackButton::TakeOneBack);

    taker.advertManager = ads;
    // The callback outlives this function, so it holds a `Ref` and looks the manager up at each
    // press.
    const Platform::Ref<Menus::AdvertManager> adsRef(ads);
    taker.offerPanel = BuildOfferPanel(canvas, choices.offerPanelName, [adsRef] {
        if (Menus::AdvertManager* manager = adsRef.Get())
            manager->ShowRewardedAdvert();
    });

    // An object without a `Button` gets neither guard nor listener, though the advert manager and
    // offer panel are still made.
    if (auto* button = backButton.GetComponent<Platform::Button>()) {
        if (choices.onlyForAPerson) {
            auto& guard = undoObject.AddComponent<UndoOnlyForAPerson>();
            guard.controller = controller;
            guard.button = *button;
        }
        const Platform::Ref<Kestrix::TakeBackButton> ref(taker);
        button->onClick.AddListener([ref] {
            if (Kestrix::TakeBackButton* shown = ref.Get())
                shown->Press();
        });
    }
}

}  // namespace Content
