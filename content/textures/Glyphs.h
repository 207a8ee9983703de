#pragma once
// The board's file letters a..h and rank digits 1..8, drawn from strokes: each glyph is a few
// lines and elliptic arcs of a round pen, so the letters keep smooth curves and even weight at any
// size, and their edges come out soft (anti-aliased) instead of stepped.
namespace Content {

// Glyph space, in units of the digits' height: u from the left edge of a glyph's box (kGlyphWidth
// wide), v up from the baseline; descenders reach down to kGlyphDescent.
inline constexpr float kGlyphWidth = 0.62f;
inline constexpr float kGlyphDescent = -0.26f;

// How much of the point (u, v) the ink of `ch` covers, 0..1, with an edge `blur` wide (in glyph
// units; about a texel). Characters outside a..h and 1..8 have no ink.
float GlyphCoverage(char ch, float u, float v, float blur);

}  // namespace Content
