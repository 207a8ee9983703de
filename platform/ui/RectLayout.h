#pragma once
// Where a control sits on the screen: anchors as fractions of the parent rect (the screen for a
// top-level control), a pivot, an offset and a size in reference pixels. Reference pixels scale
// with the screen (the geometric mean of the width and height ratios to the reference resolution),
// so one layout serves phone and desktop screens alike. Screen rects have their origin at the
// bottom-left, like pointer positions.
#include <glm/glm.hpp>

namespace Platform {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

struct RectLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};    // reference pixels from the anchor point to the pivot
    glm::vec2 sizeDelta{100.0f, 30.0f};  // reference pixels added to the anchors' span

    static RectLayout Centered(glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 offset = glm::vec2(0.0f)) {
        RectLayout r;
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = size;
        r.anchoredPosition = offset;
        return r;
    }
    static RectLayout Stretch() {
        RectLayout r;
        r.anchorMin = glm::vec2(0.0f);
        r.anchorMax = glm::vec2(1.0f);
        r.sizeDelta = glm::vec2(0.0f);
        return r;
    }

    ScreenRect Resolve(const ScreenRect& parent, float scale) const {
        const glm::vec2 span = parent.Size();
        const glm::vec2 lo = parent.min + span * anchorMin;
        const glm::vec2 hi = parent.min + span * anchorMax;
        const glm::vec2 size = (hi - lo) + sizeDelta * scale;
        const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition * scale;
        ScreenRect r;
        r.min = pivotPoint - size * pivot;
        r.max = r.min + size;
        return r;
    }
};

// The reference resolution the layouts are written for.
struct UiScale {
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    static float For(int screenWidth, int screenHeight);
};

// The parts of the screen at its edges that a phone's notch, rounded corners or system bars may
// hide, in screen pixels. Top-level controls are laid out inside the rest; the board's camera
// frames what the controls leave of it. None on a desktop window; a browser page passes its own.
struct SafeAreaInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

struct SafeArea {
    static void SetInsets(const SafeAreaInsets& insets);  // negative values count as 0
    static SafeAreaInsets Insets();
    // The screen (origin at the bottom left) without the insets.
    static ScreenRect Inside(const ScreenRect& screen);
};

}  // namespace Platform
