#pragma once
// Connects a game scene's offer panel to the advert service: initialises the service when the
// scene starts, shows the rewarded advert when the panel's button is pressed, and takes back a
// move through the scene's undo component when the advert was watched to the end. The plain
// scenes report in the log when no advert can be had and when one earned its take-back; the
// animated scenes stay silent.
#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Component.h"

namespace Menus {

class AdvertManager : public Platform::Component, public Platform::AdListener {
  public:
    std::string gameId;                               // the service's game identifier
    std::string rewardedPlacement = "rewardedVideo";  // the placement shown
    bool initializesService = false;                  // initialise the service only when true
    bool asksForTestAdverts = false;
    bool logsAdvertState = true;  // "no network" without an advert, "hi" before a take-back

    // A watched advert calls `takeBack` on `undoComponent` while that component lives.
    template <class Undo>
    void RewardWith(Undo& undoComponent, void (Undo::*takeBack)()) {
        const Platform::Ref<Undo> target(undoComponent);
        rewarded = undoComponent;
        rewardedTakeBack = [target, takeBack] {
            if (Undo* u = target.Get())
                (u->*takeBack)();
        };
    }

    // Registers with the service and initialises it.
    void Start() override;
    // The offer panel's button: shows the advert if it is ready.
    void ShowRewardedAdvert();

    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placement) override;
    // Any finished advert of the service counts, whatever its placement.
    void OnAdFinished(const std::string& placement, Platform::ShowResult result) override;

  private:
    void ReportNoNetwork() const;

    Platform::Ref<Platform::Component> rewarded;  // the take-back that a watched advert buys
    std::function<void()> rewardedTakeBack;
};

}  // namespace Menus
