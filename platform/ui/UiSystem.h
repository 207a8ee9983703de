#pragma once
// Finds the visible controls in draw order (scene order, parents before children), tells whether a
// screen point is over an interactive control, and gives a press that lands on one to it before
// the 3D scene sees it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Controls.h"

namespace Platform {

class InputState;

class UiSystem {
  public:
    UiSystem() { scratch.reserve(64); }
    // Every visible control, in the order they are drawn (later ones on top); while a modal
    // panel shows, only it and the controls inside it.
    void CollectVisible(std::vector<UiControl*>& out) const;
    // The topmost visible interactive control under `point`, if any.
    UiControl* InteractiveControlAt(const glm::vec2& point);
    bool IsOverInteractiveControl(const glm::vec2& point) {
        return InteractiveControlAt(point) != nullptr;
    }
    // Headless routing: a press on a control presses it and is kept from the scene. A backend that
    // draws the controls itself turns this off and calls the controls directly. With either, a
    // press while a modal panel shows never reaches the scene.
    void RoutePointer(InputState& input);
    void SetRoutePresses(bool value) { routePresses = value; }
    // Whether a modal panel is visible now.
    bool ModalShown();
    // One line per visible control: kind, rect and text (for tests and a screen dump).
    std::string Dump();

  private:
    std::vector<UiControl*> scratch;
    bool routePresses = true;
};

}  // namespace Platform
