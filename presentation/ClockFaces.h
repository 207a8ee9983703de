#pragma once
// The two clocks on screen: the texts `WhiteClock` and `BlackClock` ("4:59", "0:09.8") on their
// boxes, the running one lit, a clock under ten seconds in red. In a game without clocks both
// stay out of sight.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

class MatchClock;

class ClockFaces : public Platform::Component {
  public:
    Platform::Ref<MatchClock> clock;
    Platform::Ref<Platform::Text> whiteText, blackText;
    Platform::Ref<Platform::Panel> whiteBox, blackBox;

    void Update() override;

  private:
    void Show(bool shown);
    bool shownOnce = false;
    bool shown = true;
};

}  // namespace Assets::Project::Kestrix
