// Texts broken into lines only at spaces (a number such as "0.262s" stays whole), and the safe
// area of a phone's screen that top-level controls are laid out in.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectLayout.h"
#include "platform/ui/TextWrap.h"

namespace {

// Every character one unit wide.
float Monospace(std::string_view piece) {
    return static_cast<float>(piece.size());
}

TEST(WrapAtSpaces, BreaksOnlyAtSpacesAndKeepsTheTextsOwnLines) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"Visited 21 nodes in 0.262s", 20, "Visited 21 nodes in\n0.262s"},
        // The number would straddle the edge at "in 0." | "262s": it moves down whole.
        {"Visited 21 nodes in 0.262s", 23, "Visited 21 nodes in\n0.262s"},
        {"Visited 21 nodes in 0.262s", 26, "Visited 21 nodes in 0.262s"},
        // A word wider than the line stands alone, uncut.
        {"Pv: e2e4e7e5g1f3 next", 8, "Pv:\ne2e4e7e5g1f3\nnext"},
        {"one\ntwo three", 5, "one\ntwo\nthree"},
        {"", 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(Platform::WrapAtSpaces(c.text, c.width, Monospace), c.lines);
    }
}

TEST(SafeArea, TopLevelRectsLieInsideTheInsetsAndInsetsNeverInvert) {
    const Platform::ScreenRect screen{{0.0f, 0.0f}, {390.0f, 844.0f}};
    Platform::SafeArea::SetInsets({47.0f, 0.0f, 34.0f, 0.0f});
    Platform::ScreenRect inside = Platform::SafeArea::Inside(screen);
    EXPECT_EQ(inside.min.y, 34.0f);
    EXPECT_EQ(inside.max.y, 844.0f - 47.0f);
    EXPECT_EQ(inside.min.x, 0.0f);
    // Negative insets count as none; insets larger than the screen leave an empty rect.
    Platform::SafeArea::SetInsets({-5.0f, 500.0f, 0.0f, 0.0f});
    inside = Platform::SafeArea::Inside(screen);
    EXPECT_EQ(Platform::SafeArea::Insets().top, 0.0f);
    EXPECT_GE(inside.Size().x, 0.0f);
    EXPECT_GE(inside.Size().y, 0.0f);
    Platform::SafeArea::SetInsets({});
    inside = Platform::SafeArea::Inside(screen);
    EXPECT_EQ(inside.max.x, 390.0f);
    EXPECT_EQ(inside.max.y, 844.0f);
}

}  // namespace
