#pragma once
// The piece styles: the default look and five alternative looks. Each style has its own shape
// language (segments, profile, crown tips, knight head) and, for styles 1..5, the template
// heights the style panel lifts the twelve piece templates to. A style's meshes are generated
// with their origin that far above their base, so a template lifted to its height stands on the
// board top (y = 0).
#include <string>

#include "content/PieceKinds.h"

namespace Content {

inline constexpr int kDefaultPieceStyle = 0;
inline constexpr int kPieceStyleCount = 6;  // default + styles 1..5

enum class CrownTip { Ball, Spike, Block };
enum class KnightHead { Classic, Angular, Blocky };

struct StyleShape {
    std::string name;
    int segments = 24;     // around the axis
    bool faceted = false;  // every profile corner is a crease
    float scale = 1.0f;    // overall size
    float baseRadius = 1.3f;
    float baseHeight = 0.4f;
    int baseTiers = 2;
    bool roundedBase = false;
    float waist = 0.55f;    // stem radius as a fraction of the base radius
    float flare = 0.5f;     // how far the stem curves in between base and collar
    float tallness = 1.0f;  // height factor on top of `scale`
    CrownTip tip = CrownTip::Ball;
    KnightHead knight = KnightHead::Classic;
    float knightThickness = 0.34f;  // half width of the extruded head
};

// Throws std::out_of_range for a style outside 0..5.
const StyleShape& PieceStyleShape(int style);

// Height a template is lifted to when style `style` (1..5) is applied, for template 0..11
// (white pawn .. white king, black pawn .. black king). Style 0 gives the default templates'
// heights. Throws std::out_of_range outside those ranges.
float StyleTemplateHeight(int style, int templateIndex);

// The height above its base at which a style's mesh of `kind` has its origin: the mean of the
// white and the black template height, which are equal except for one template of style 1.
float StyleMeshOrigin(int style, PieceKind kind);

}  // namespace Content
