#pragma once
// Connects the offer panel of the animated scenes to the advert service, as AdManager does for the
// plain scenes: initialises the service when the scene starts, shows the rewarded advert when the
// panel's button is pressed, and takes back the last move (or pair) through its undo component
// when the advert was watched to the end. Without network it stays silent.
#include <string>

#include "match/Undo1.h"
#include "platform/ads/AdService.h"
#include "platform/core/Component.h"

class admanager1 : public Platform::Component, public Platform::AdListener {
  public:
    std::string appStoreID;                    // the service's game identifier, from the scene
    std::string rewardedAd = "rewardedVideo";  // the placement shown
    bool istargetPlayStore = false;            // initialise the service only when true
    bool isTestAd = false;                     // ask the service for test adverts
    Platform::Ref<Assets::Project::Kestrix::undo1> undo1;

    // Registers with the service and initialises it.
    void Start() override;
    // The offer panel's button: shows the advert if it is ready, else does nothing.
    void displayInterstitialAD();

    void OnAdReady(const std::string& placement) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placement) override;
    // Any finished advert of the service counts, whatever its placement.
    void OnAdFinished(const std::string& placement, Platform::ShowResult result) override;
};
