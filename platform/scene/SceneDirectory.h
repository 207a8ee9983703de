#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"

namespace Platform {

class Runtime;

// The runtime's scene registrations and the load waiting for the end of the frame.
class SceneDirectory {
  public:
    struct Entry {
        std::string name;
        int buildIndex;
        std::function<void()> build;
        ScenePreparation preparation;
    };

    void Register(std::string name, int buildIndex, std::function<void()> build);
    void SetPreparation(const std::string& name, ScenePreparation preparation);
    const Entry& ByName(const std::string& name) const;
    const Entry& ByIndex(int buildIndex) const;
    int Count() const;

    void RequestLoad(const Entry& entry, std::shared_ptr<AsyncOperation> operation);
    // End of frame: advance a background load, or perform the pending load.
    void LateWork(Runtime& runtime);

  private:
    struct Preparing;
    void AdvanceBackgroundLoad();

    std::vector<Entry> entries;
    const Entry* pending = nullptr;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<Preparing> preparing;  // the pending scene's preparation, while it has one
    bool readyShown = false;               // a frame has passed with the progress at the top
};

}  // namespace Platform
