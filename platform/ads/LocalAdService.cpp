/*
 * Shows a house advert built from ordinary scene objects and reports its course to the listeners.
 * Show builds a modal panel with a countdown and a close button, HouseAdvert counts the time down,
 * and its result returns through onClosed. Initialize must come first, since until then Show only
 * reports Failed. Started and finished reports go through the main-thread queue, each with a weak
 * guard, so one that outlives the service does nothing.
 */
#include "platform/ads/LocalAdService.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/MainThreadQueue.h"

namespace Platform {

LocalAdService::LocalAdService(Creative creative, float seconds)
    : creative(std::move(creative)), seconds(seconds) {}

// Listeners hear OnAdReady during this call, so one added later misses it. The flag is set first,
// so a listener that asks IsReady from the callback gets the new state.
void LocalAdService::Initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
    initialized = true;
    ForEachListener([](AdListener& l) { l.OnAdReady("rewardedVideo"); });
}

// Only one advert runs at a time: while one is shown this is false, and a second Show reports
// Failed. The placement makes no difference.
bool LocalAdService::IsReady(const std::string& /*placement*/) const {
    return initialized && shown.Get() == nullptr;
}

void LocalAdService::Report(const std::string& placement, ShowResult result) {
    std::weak_ptr<bool> guard = alive;
    // The guard is checked before this is used, because the service may be destroyed while the
    // call waits in the queue.
    Runtime::Current().Queue().Post([this, guard, placement, result] {
        if (guard.expired())
            return;
        ForEachListener([&](AdListener& l) { l.OnAdFinished(placement, result); });
    });
}

void LocalAdService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        Report(placement, ShowResult::Failed);
        return;
    }
    GameObject& root = GameObject::Create("HouseAdvert");
    auto& panel = root.AddComponent<Panel>();
    panel.rect = RectLayout::Stretch();
    panel.color = {0.03f, 0.04f, 0.07f, 1.0f};
    panel.modal = true;
    if (creative)
        creative(root);

    auto& advert = root.AddComponent<HouseAdvert>();
    advert.remaining = seconds;

    GameObject& countdownObject = GameObject::Create("AdvertCountdown", root);
    auto& countdown = countdownObject.AddComponent<Text>();
    countdown.rect = RectLayout::Centered({1.0f, 1.0f}, {420.0f, 80.0f}, {-470.0f, -70.0f});
    countdown.fontSize = 40.0f;
    countdown.alignment = Text::Align::Right;
    countdown.text = HouseAdvert::CountdownText(seconds);
    advert.countdown = countdown;

    GameObject& closeObject = GameObject::Create("AdvertClose", root);
    auto& close = closeObject.AddComponent<Button>();
    close.rect = RectLayout::Centered({1.0f, 1.0f}, {200.0f, 120.0f}, {-140.0f, -80.0f});
    close.label = "Close";
    close.color = {0.35f, 0.36f, 0.42f, 1.0f};
    // The handler keeps a Ref and looks the advert up at each click, so a click that finds none
    // does nothing.
    const Ref<HouseAdvert> ref(advert);
    close.onClick.AddListener([ref] {
        if (HouseAdvert* shownAdvert = ref.Get())
            shownAdvert->CloseEarly();
    });
    advert.closeButton = close;

    std::weak_ptr<bool> guard = alive;
    advert.onClosed = [this, guard, placement](ShowResult result) {
        if (guard.expired())
            return;
        // Cleared before the result is reported, so a listener can start the next advert from
        // OnAdFinished.
        shown = nullptr;
        Report(placement, result);
    };
    shown = advert;

    Runtime::Current().Queue().Post([this, guard, placement] {
        if (guard.expired())
            return;
        ForEachListener([&](AdListener& l) { l.OnAdStarted(placement); });
    });
}

std::string HouseAdvert::CountdownText(float seconds) {
    // Rounds up, so the text does not reach 0 while time remains: 4.2 shows 5 and 0.1 shows 1.
    // Negative time shows 0.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
    return "Reward in " + std::to_string(whole) + " s";
}

void HouseAdvert::Update() {
    if (closed)
        return;
    // Real time: a faster or paused game clock does not change how long an advert is watched.
    remaining -= Time::UnscaledDeltaTime();
    // Time running out is what gives Finished; the return keeps the countdown text from being
    // updated after closing.
    if (remaining <= 0.0f) {
        Close(ShowResult::Finished);
        return;
    }
    if (Text* text = countdown.Get())
        text->text = CountdownText(remaining);
}

void HouseAdvert::Close(ShowResult result) {
    if (closed)
        return;
    // Set before onClosed runs, so a further call returns early and each advert reports one
    // result.
    closed = true;
    GameObject& root = GetGameObject();
    root.SetActive(false);  // off the screen at once; gone at the end of the frame
    Destroy(root);
    if (onClosed)
        onClosed(result);
}

}  // namespace Platform
