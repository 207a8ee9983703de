/*
 * Keeps the one advert service in use and implements the scripted one. Initialize and Show tell
 * the registered listeners how things went, Show by way of the runtime's queue.
 */
#include "platform/ads/AdService.h"

#include "platform/runtime/Runtime.h"
#include "platform/tasks/MainThreadQueue.h"

namespace Platform {

namespace {
// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
std::shared_ptr<AdService>& Slot() {
    static std::shared_ptr<AdService> service;
    return service;
}
}  // namespace

AdService* AdService::Instance() {
    return Slot().get();
}
void AdService::SetInstance(std::shared_ptr<AdService> service) {
    Slot() = std::move(service);
}

void ScriptedAdService::Initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
    if (!initializeError.empty()) {
        // The copy keeps the message stable if a listener changes initializeError during the
        // callback.
        const std::string message = initializeError;
        ForEachListener([&](AdListener& l) { l.OnAdError(message); });
        return;
    }
    initialized = true;
    if (ready)
        ForEachListener([](AdListener& l) { l.OnAdReady("rewardedVideo"); });
}

bool ScriptedAdService::IsReady(const std::string& /*placement*/) const {
    return initialized && ready;
}

void ScriptedAdService::Show(const std::string& placement) {
    ++shows;
    // The outcome is fixed here, so a later SetNextResult does not alter a show already posted.
    const ShowResult result = IsReady(placement) ? nextResult : ShowResult::Failed;
    std::weak_ptr<bool> guard = alive;
    Runtime::Current().Queue().Post([this, guard, placement, result] {
        if (guard.expired())
            return;
        if (result != ShowResult::Failed)
            ForEachListener([&](AdListener& l) { l.OnAdStarted(placement); });
        ForEachListener([&](AdListener& l) { l.OnAdFinished(placement, result); });
    });
}

}  // namespace Platform
