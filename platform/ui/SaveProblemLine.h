#pragma once
// One short line at the bottom of the screen saying that something could not be saved ("Could
// not save: the disk is full."). It stays a few seconds of real time across scene loads, then
// hides; a new problem shows again. Any thread may report; the line changes on the main thread.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Controls.h"

namespace Platform {

class SaveProblemLine : public Component {
  public:
    static constexpr const char* kObjectName = "SaveProblem";
    static constexpr const char* kTextName = "SaveProblemText";
    static constexpr float kShownSeconds = 5.0f;

    // Shows `text` from the next frame on (nothing without a running runtime).
    static void Report(const std::string& text);

    void Update() override;

  private:
    void Show(const std::string& text);
    void SetShown(bool shown);
    Ref<Text> words;
    bool shown = false;
    float shownFor = 0.0f;
};

}  // namespace Platform
