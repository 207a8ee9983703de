/*
 * Holds the numbers behind the piece styles and answers lookups into them. One table gives a
 * height per style and template, another a record of shape settings per style; the style number
 * indexes both, so a new style needs an entry in each. Lookups check the style before they index.
 * The mesh origin is derived from the height table rather than stored, so meshes and lifted
 * templates follow the same numbers.
 */
#include "content/meshes/PieceStyles.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Content {
namespace {

using HeightRow = std::array<float, 12>;

// Styles 1..5 as the style panel applies them. The default templates use the heights of
// style 3, the middle of the range, so a reset to the default meshes never leaves a piece far
// off the board whatever style was applied before.
constexpr std::array<HeightRow, kPieceStyleCount> kHeights{{
    {2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f, 2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f},
    {1.7f, 2.0f, 1.5f, 1.45f, 1.7f, 1.45f, 1.7f, 2.0f, 1.5f, 1.45f, 1.8f, 1.45f},
    {3.3f, 4.0f, 3.0f, 2.7f, 3.3f, 2.9f, 3.3f, 4.0f, 3.0f, 2.7f, 3.3f, 2.9f},
    {2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f, 2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f},
    {2.5f, 2.8f, 2.6f, 2.0f, 2.8f, 2.5f, 2.5f, 2.8f, 2.6f, 2.0f, 2.8f, 2.5f},
    {2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f, 2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f},
}};

// The initialisers are positional and must keep the field order of StyleShape; two neighbouring
// floats swapped would still compile.
std::array<StyleShape, kPieceStyleCount> MakeShapes() {
    std::array<StyleShape, kPieceStyleCount> s;
    s[0] = {"Classic",
            18,
            false,
            1.0f,
            1.3f,
            0.42f,
            2,
            false,
            0.5f,
            0.55f,
            1.0f,
            CrownTip::Ball,
            KnightHead::Classic,
            0.34f};
    s[1] = {"Faceted",
            8,
            true,
            0.9f,
            1.4f,
            0.36f,
            1,
            false,
            0.62f,
            0.1f,
            0.92f,
            CrownTip::Spike,
            KnightHead::Angular,
            0.38f};
    // Scale and tallness multiply: 1.05 * 1.3 gives a height factor of 1.365, the largest of the
    // six styles.
    s[2] = {"Gothic",
            16,
            false,
            1.05f,
            1.2f,
            0.5f,
            3,
            false,
            0.4f,
            0.85f,
            1.3f,
            CrownTip::Spike,
            KnightHead::Classic,
            0.28f};
    s[3] = {"Toy",
            16,
            false,
            1.05f,
            1.38f,
            0.55f,
            1,
            true,
            0.72f,
            0.2f,
            0.9f,
            CrownTip::Ball,
            KnightHead::Blocky,
            0.3f};
    s[4] = {"Modern",
            20,
            false,
            1.0f,
            1.25f,
            0.3f,
            1,
            false,
            0.42f,
            0.0f,
            1.1f,
            CrownTip::Block,
            KnightHead::Angular,
            0.3f};
    s[5] = {"Stone",
            12,
            true,
            1.0f,
            1.45f,
            0.6f,
            2,
            false,
            0.78f,
            0.15f,
            0.82f,
            CrownTip::Block,
            KnightHead::Blocky,
            0.32f};
    return s;
}

// Negative numbers must be caught here, since the callers' cast to std::size_t would turn them
// into huge indices.
void CheckStyle(int style) {
    if (style < 0 || style >= kPieceStyleCount)
        throw std::out_of_range("piece style " + std::to_string(style));
}

}  // namespace

const StyleShape& PieceStyleShape(int style) {
    CheckStyle(style);
    // Built on the first call with a valid style and kept until the program ends, so callers may
    // hold the returned reference.
    static const std::array<StyleShape, kPieceStyleCount> shapes = MakeShapes();
    return shapes[static_cast<std::size_t>(style)];
}

float StyleTemplateHeight(int style, int templateIndex) {
    CheckStyle(style);
    TemplateKind(templateIndex);  // range check
    return kHeights[static_cast<std::size_t>(style)][static_cast<std::size_t>(templateIndex)];
}

float StyleMeshOrigin(int style, PieceKind kind) {
    const int k = static_cast<int>(kind);
    return 0.5f * (StyleTemplateHeight(style, k) + StyleTemplateHeight(style, k + kPieceKindCount));
}

}  // namespace Content
