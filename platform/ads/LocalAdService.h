#pragma once
// The advert service that ships with the game: a house advert made of our own controls, shown
// full-screen over the scene with a countdown and a close button. Closing it before the countdown
// ends reports "skipped"; waiting to the end reports "completed" and closes it. It needs no
// network and no account; after Initialize it is ready whenever no advert is showing.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Platform {

class HouseAdvert;

class LocalAdService : public AdService {
  public:
    // Fills the advert's full-screen panel with what it shows; called once per advert, before the
    // countdown and the close button are added on top.
    using Creative = std::function<void(GameObject& panel)>;

    explicit LocalAdService(Creative creative = {}, float seconds = 5.0f);

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    // Not ready (not initialised, or an advert already showing): "finished" with a failed result
    // in the next continuation pass. Otherwise the advert appears in the active scene at once and
    // "started" follows in the next continuation pass.
    void Show(const std::string& placement) override;

    bool Initialized() const { return initialized; }
    const std::string& GameId() const { return gameId; }
    bool TestMode() const { return testMode; }
    float Seconds() const { return seconds; }
    // The advert on screen, if any (none once its scene is gone).
    HouseAdvert* Showing() const { return shown.Get(); }

  private:
    void Report(const std::string& placement, ShowResult result);

    Creative creative;
    float seconds;
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    Ref<HouseAdvert> shown;
    // Callbacks posted to the main thread find the service gone if it went before them.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// The component on the advert's panel: counts the seconds down on the panel and closes the
// advert at the end or when the button is pressed. An advert whose scene is left reports nothing.
class HouseAdvert : public Component {
  public:
    float remaining = 5.0f;  // seconds of real time until the advert has been watched
    Ref<Text> countdown;
    Ref<Button> closeButton;
    std::function<void(ShowResult)> onClosed;

    void Update() override;
    // The button's action: skipped while the countdown runs.
    void CloseEarly() { Close(ShowResult::Skipped); }
    void Close(ShowResult result);
    static std::string CountdownText(float seconds);

  private:
    bool closed = false;
};

}  // namespace Platform
