/*
 * Registers with the ad service, shows the rewarded advert on request, and turns an advert watched
 * to its end into one take-back.
 */
#include "menus/AdManager.h"

#include "platform/log/Log.h"

void AdManager::Start() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service == nullptr)
        return;
    service->AddListener(*this);
    if (istargetPlayStore)
        service->Initialize(appStoreID, isTestAd);
}

void AdManager::displayInterstitialAD() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service != nullptr && service->IsReady(rewardedAd)) {
        service->Show(rewardedAd);
        return;
    }
    Platform::Log::Write("no network");
}

void AdManager::OnAdReady(const std::string& /*placement*/) {}

void AdManager::OnAdError(const std::string& /*message*/) {
    Platform::Log::Write("no network");
}

void AdManager::OnAdStarted(const std::string& /*placement*/) {}

void AdManager::OnAdFinished(const std::string& /*placement*/, Platform::ShowResult result) {
    // An advert that was skipped or failed ends here and earns nothing.
    if (result != Platform::ShowResult::Finished)
        return;
    Assets::Project::Kestrix::undo* taker = undo.Get();
    if (taker == nullptr)
        return;
    Platform::Log::Write("hi");
    // This calls test() rather than back(), which would only open the offer panel again once the
    // free take-backs are used up.
    taker->test();
}
