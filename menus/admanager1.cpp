/*
 * Links one undo component to the advert service: Start subscribes this object as a listener, the
 * button asks for the advert, and a Finished result comes back through OnAdFinished to twotest.
 */
#include "menus/admanager1.h"

void admanager1::Start() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service == nullptr)
        return;
    // Listening starts even when istargetPlayStore is false; that flag governs Initialize alone.
    service->AddListener(*this);
    if (istargetPlayStore)
        service->Initialize(appStoreID, isTestAd);
}

void admanager1::displayInterstitialAD() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service != nullptr && service->IsReady(rewardedAd))
        service->Show(rewardedAd);
}

void admanager1::OnAdReady(const std::string& /*placement*/) {}

void admanager1::OnAdError(const std::string& /*message*/) {}

void admanager1::OnAdStarted(const std::string& /*placement*/) {}

void admanager1::OnAdFinished(const std::string& /*placement*/, Platform::ShowResult result) {
    if (result != Platform::ShowResult::Finished)
        return;
    if (Assets::Project::Kestrix::undo1* taker = undo1.Get())
        taker->twotest();
}
