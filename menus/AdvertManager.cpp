/*
 * Requests and results both go through the shared AdService: a press only asks for the advert, and
 * the take-back runs later, from the service's finished callback.
 */
#include "menus/AdvertManager.h"

#include "platform/log/Log.h"

namespace Menus {

void AdvertManager::Start() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service == nullptr)
        return;
    // Added before Initialize, so a callback raised during initialisation already finds this
    // listener.
    service->AddListener(*this);
    if (initializesService)
        service->Initialize(gameId, asksForTestAdverts);
}

void AdvertManager::ShowRewardedAdvert() {
    Platform::AdService* service = Platform::AdService::Instance();
    if (service != nullptr && service->IsReady(rewardedPlacement)) {
        service->Show(rewardedPlacement);
        return;
    }
    ReportNoNetwork();
}

void AdvertManager::OnAdReady(const std::string& /*placement*/) {}

void AdvertManager::OnAdError(const std::string& /*message*/) {
    ReportNoNetwork();
}

void AdvertManager::OnAdStarted(const std::string& /*placement*/) {}

void AdvertManager::OnAdFinished(const std::string& /*placement*/, Platform::ShowResult result) {
    // Calling an empty std::function would throw, and checking the undo component here keeps "hi"
    // out of the log when no take-back can follow.
    if (result != Platform::ShowResult::Finished || rewarded.Get() == nullptr || !rewardedTakeBack)
        return;
    if (logsAdvertState)
        Platform::Log::Write("hi");
    rewardedTakeBack();
}

void AdvertManager::ReportNoNetwork() const {
    if (logsAdvertState)
        Platform::Log::Write("no network");
}

}  // namespace Menus
