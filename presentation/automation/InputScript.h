#pragma once
// A scripted sequence of taps: lines "SECONDS tap SQUARE" (the point where the camera sees that
// square) or "SECONDS tap X Y" (screen pixels, origin bottom-left), played at those game times
// through the same pointer path as a real touch, and "SECONDS press NAME", a click on the button
// of that name as its on-screen control gets it (nothing while the button is hidden or cannot be
// used). Empty lines and lines starting with # are skipped.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

struct ScriptedTap {
    double seconds = 0.0;
    std::optional<int> cellNumber;  // a square, or
    glm::vec2 screenPoint{0.0f};    // a screen point, or
    std::string buttonName;         // a button to press
};

// std::invalid_argument naming the line for anything else.
std::vector<ScriptedTap> ParseInputScript(std::istream& in);

// Presses the pointer for each tap once its time has come, one tap per frame.
class InputScriptPlayer : public Platform::Component {
  public:
    std::vector<ScriptedTap> taps;

    void Update() override;
    bool Finished() const { return nextTap >= taps.size(); }

  private:
    std::size_t nextTap = 0;
};

}  // namespace Assets::Project::Kestrix
