#pragma once
// What a person sees of the screen's layout, measured: every visible control with its object
// name, its rect and its text size in window units (the units of the window's size; CSS pixels
// in a browser), and how wide the smallest board square appears from the current camera. Tests
// and the browser page read it to hold layouts to the sizes a thumb and an eye need.
#include <string>
#include <vector>

namespace Assets::Project::Kestrix {

// The text size the window's painter gives button labels, list items and text fields: never
// below this, whatever the control's rect.
inline constexpr float kControlLabelPx = 17.0f;

struct LaidOutControl {
    std::string name;  // the object's name
    std::string kind;  // "Button", "Text", "Panel", …
    // Window units from the screen's top left.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float fontPx = 0.0f;  // 0 for a control that shows no text
    // The part a text covers on the screen, estimated from its words and size (wrapped at
    // spaces to its width, centred in its height, running over it when taller); the rect
    // itself for every other control.
    float inkX = 0.0f, inkY = 0.0f, inkWidth = 0.0f, inkHeight = 0.0f;
    bool interactive = false;
    std::string text;
    // The index in `LayoutReport::controls` of the nearest control it lies inside, or -1.
    int parent = -1;
};

struct LayoutReport {
    std::string scene;
    float width = 0.0f;  // window units
    float height = 0.0f;
    // Insets the screen keeps free (a notch, rounded corners), window units.
    float insetTop = 0.0f, insetRight = 0.0f, insetBottom = 0.0f, insetLeft = 0.0f;
    std::vector<LaidOutControl> controls;
    // The narrowest square on the screen (the far rank's, in a perspective view), window units;
    // 0 when no camera shows a board.
    float smallestSquare = 0.0f;
};

// The active scene's layout now. `pixelsPerUnit`: screen pixels per window unit (a browser's
// device pixel ratio; 1 for a native window).
LayoutReport ReportLayout(float pixelsPerUnit = 1.0f);

std::string ToJson(const LayoutReport& report);

struct LayoutLimits {
    float minSquare = 40.0f;         // the narrowest board square
    float minControlHeight = 44.0f;  // every control a person presses
    float minFontPx = 12.0f;         // every text shown
};

// One line per fault (a text counts by the part it covers): a control outside the screen's safe
// part, a control a person presses lower than the limit, text smaller than the limit, two controls
// over one another (a control and the controls inside it excepted, and a panel or picture wholly
// behind another control), a board square narrower than the limit (when `squareRequired`: a game's
// board must be in view). Empty when the layout holds.
std::vector<std::string> LayoutFaults(const LayoutReport& report, const LayoutLimits& limits,
                                      bool squareRequired);

}  // namespace Assets::Project::Kestrix
