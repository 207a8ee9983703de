#pragma once
// The rewarded-advert service: listeners, initialisation, readiness of a placement and showing it,
// with callbacks for ready, error, started and finished (with how it ended). Listeners are held
// weakly: a listener that has been destroyed is never called. Callbacks arrive on the main thread.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class ShowResult { Failed, Skipped, Finished };

class AdListener {
  public:
    AdListener() : alive(std::make_shared<AdListener*>(this)) {}
    AdListener(const AdListener&) : AdListener() {}
    AdListener& operator=(const AdListener&) { return *this; }
    virtual ~AdListener() = default;

    virtual void OnAdReady(const std::string& /*placement*/) {}
    virtual void OnAdError(const std::string& /*message*/) {}
    virtual void OnAdStarted(const std::string& /*placement*/) {}
    virtual void OnAdFinished(const std::string& /*placement*/, ShowResult /*result*/) {}

    std::weak_ptr<AdListener*> WeakSelf() const { return alive; }

  private:
    std::shared_ptr<AdListener*> alive;
};

class AdService {
  public:
    virtual ~AdService() = default;
    void AddListener(AdListener& listener) { listeners.push_back(listener.WeakSelf()); }
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;

    // The service in use (a scripted fake in tests); null until one is set.
    static AdService* Instance();
    static void SetInstance(std::shared_ptr<AdService> service);

  protected:
    // Calls `call` on every listener still alive, dropping the dead ones.
    template <class F>
    void ForEachListener(F&& call) {
        std::erase_if(listeners, [](const std::weak_ptr<AdListener*>& w) { return w.expired(); });
        const auto snapshot = listeners;
        for (const auto& weak : snapshot)
            if (auto strong = weak.lock())
                call(**strong);
    }

  private:
    std::vector<std::weak_ptr<AdListener*>> listeners;
};

// A scripted service for tests: readiness and the outcome of the next show are set by the test.
// Show reports "started" and then the scripted result in the runtime's next continuation pass, as
// a real service reports from its own thread onto the main thread.
class ScriptedAdService : public AdService {
  public:
    void SetReady(bool value) { ready = value; }
    void SetNextResult(ShowResult value) { nextResult = value; }
    void SetInitializeError(std::string message) { initializeError = std::move(message); }

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    bool Initialized() const { return initialized; }
    bool TestMode() const { return testMode; }
    const std::string& GameId() const { return gameId; }
    int ShowCount() const { return shows; }

  private:
    bool ready = true;
    ShowResult nextResult = ShowResult::Finished;
    std::string initializeError;
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    int shows = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Platform
