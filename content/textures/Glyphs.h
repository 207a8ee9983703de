#pragma once
// A tiny 5 x 7 bitmap font for the board's file letters a..h and rank digits 1..8.
namespace Content {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Whether pixel (column, row) of `ch` is set; row 0 is the top. Characters outside a..h and
// 1..8, and pixels outside the cell, are blank.
bool GlyphPixel(char ch, int column, int row);

}  // namespace Content
