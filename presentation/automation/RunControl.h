#pragma once
// Ends a scripted or automatic run: two seconds of game time after the end panel shows (when
// asked), or once a number of game seconds have passed.
#include <optional>

#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class RunControl : public Platform::Component {
  public:
    bool exitOnEnd = false;
    std::optional<double> maxSeconds;

    void Update() override;

  private:
    std::optional<double> endSeenAt;
};

}  // namespace Assets::Project::Kestrix
