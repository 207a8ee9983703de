/*
 * Paints board tops and colour palettes texel by texel into RGBA images. A board number picks a
 * row of a table holding one function for the squares, one for the frame and a label colour; the
 * image loop maps each texel to a board point, asks which cell lies there and calls one of the
 * two. Label ink is blended over the frame alone. The painters work from seeded noise and keep no
 * state, so equal arguments give equal images. They may return channels above 1, which are clamped
 * when the bytes are written.
 */
#include "content/textures/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/boards/BoardGeometry.h"
#include "content/textures/Glyphs.h"
#include "content/textures/Noise.h"

namespace Content {
namespace {

using Colour = glm::vec3;

// What a board paints at one point: the square colours, the frame and the label ink.
struct BoardLook {
    const char* name;
    // Rank and file count from 0. Painters whose pattern runs on across the squares ignore both.
    Colour (*square)(float x, float z, bool dark, int rank, int file);
    Colour (*frame)(float x, float z);
    Colour ink;
};

// The noise shifts the across coordinate by 0 to 3 units before the sine, so the rings wander
// instead of running straight. Squaring the ring value narrows the light bands, and the blend
// weight stays within 0.25 to 0.80, so neither colour appears pure.
Colour Wood(float along, float across, Colour light, Colour dark, int seed) {
    const float warp = Fbm(along * 0.15f, across * 0.6f, 3, seed) * 3.0f;
    const float rings = 0.5f + 0.5f * std::sin((across + warp) * 9.0f);
    // Sampling 75 times faster across the grain than along it stretches the noise into thin
    // fibres.
    const float fibre = ValueNoise(along * 0.4f, across * 30.0f, seed + 7);
    return glm::mix(dark, light, 0.25f + 0.55f * rings * rings) * (0.88f + 0.2f * fibre);
}

Colour WoodSquare(float x, float z, bool dark, int rank, int file) {
    // Parquet: the grain turns by a quarter on alternate squares.
    const bool turned = (rank + file) % 2 == 0;
    const float along = turned ? x : z, across = turned ? z : x;
    // Seeds 0 to 63 give every square its own plank; the frame's 99 lies outside that range.
    const int seed = rank * 8 + file;
    return dark ? Wood(along, across, {0.50f, 0.31f, 0.17f}, {0.30f, 0.17f, 0.08f}, seed)
                : Wood(along, across, {0.93f, 0.78f, 0.55f}, {0.76f, 0.57f, 0.35f}, seed);
}
Colour WoodFrame(float x, float z) {
    // The strips at the two x ends run along z, the others along x. The grain follows each strip
    // and turns where |x| equals |z|, like a mitred corner.
    const bool alongZ = std::abs(x) > std::abs(z);
    return Wood(alongZ ? z : x, alongZ ? x : z, {0.36f, 0.20f, 0.10f}, {0.17f, 0.08f, 0.04f}, 99);
}

float Veins(float x, float z, int seed) {
    const float w = Fbm(x * 0.12f, z * 0.12f, 5, seed) * 9.0f;
    return std::pow(1.0f - std::abs(std::sin((x * 0.35f + z * 0.2f) + w)), 9.0f);
}
// The noise is sampled in board coordinates, not per square, so a vein that breaks off at a
// square's edge continues on the next square of the same shade.
Colour MarbleSquare(float x, float z, bool dark, int, int) {
    const float v = Veins(x, z, dark ? 11 : 5);
    const float cloud = Fbm(x * 0.3f, z * 0.3f, 3, 3);
    if (dark)
        return glm::mix(Colour{0.08f, 0.18f, 0.15f} * (0.8f + 0.5f * cloud), {0.75f, 0.82f, 0.78f},
                        v * 0.7f);
    return glm::mix(Colour{0.95f, 0.94f, 0.91f} * (0.9f + 0.12f * cloud), {0.45f, 0.45f, 0.5f},
                    v * 0.8f);
}
Colour MarbleFrame(float x, float z) {
    const float v = Veins(x * 1.3f, z * 1.3f, 23);
    return glm::mix(Colour{0.42f, 0.14f, 0.12f}, {0.9f, 0.75f, 0.6f}, v * 0.6f);
}

Colour SlateSquare(float x, float z, bool dark, int rank, int file) {
    // One brightness offset per square, so neighbours look like separate tiles although the grain
    // runs through them.
    const float tint = HashUnit(rank, file, 41) * 0.12f;
    const float grain = Fbm(x * 1.5f, z * 0.25f, 4, 17);
    // Only the peaks of the noise count, which leaves small scattered light spots.
    const float chip = ValueNoise(x * 6.0f, z * 6.0f, 19) > 0.82f ? 0.08f : 0.0f;
    const Colour base = dark ? Colour{0.17f, 0.19f, 0.22f} : Colour{0.55f, 0.60f, 0.64f};
    return base * (0.82f + 0.3f * grain + tint) + Colour(chip);
}
Colour SlateFrame(float x, float z) {
    const float rust = Fbm(x * 0.5f, z * 0.5f, 4, 31);
    const float brushed = ValueNoise(x * 0.3f, z * 20.0f, 37) * 0.1f;
    // Rust begins where the noise passes 0.58 and is full from about 0.91; a value of 0.70 blends
    // in 0.36 of it.
    return glm::mix(Colour{0.16f, 0.16f, 0.17f}, {0.42f, 0.22f, 0.1f},
                    std::clamp((rust - 0.58f) * 3.0f, 0.0f, 1.0f)) +
           Colour(brushed);
}

// fmod keeps the sign of its argument, so the coordinates are first shifted by 64 to be positive.
// The shift has to stay a multiple of the square size, or the bevels would leave the rims.
Colour GlassSquare(float x, float z, bool dark, int, int) {
    // Bright bevels along each square's rim, a soft sheen across it.
    const float fx = std::fmod(x + 64.0f, kSquareSize), fz = std::fmod(z + 64.0f, kSquareSize);
    const float edge = std::min(std::min(fx, kSquareSize - fx), std::min(fz, kSquareSize - fz));
    // Full at the rim and gone 0.35 units inside: a point 0.07 units in gets 0.8.
    const float bevel = std::clamp(1.0f - edge / 0.35f, 0.0f, 1.0f);
    const float sheen = 0.5f + 0.5f * std::sin((x - z) * 0.25f);
    const float sparkle =
        HashUnit(static_cast<int>(x * 12.8f), static_cast<int>(z * 12.8f), 5) > 0.996f ? 0.5f
                                                                                       : 0.0f;
    const Colour base = dark ? Colour{0.10f, 0.20f, 0.42f} : Colour{0.70f, 0.88f, 0.93f};
    // A sparkle on a light square's rim takes every channel above 1; ToByte cuts it to white.
    return base * (0.85f + 0.2f * sheen) + Colour(0.35f * bevel + sparkle);
}
Colour GlassFrame(float x, float z) {
    const bool alongZ = std::abs(x) > std::abs(z);
    const float brushed =
        ValueNoise(alongZ ? z * 0.5f : x * 0.5f, alongZ ? x * 25.0f : z * 25.0f, 43);
    return Colour{0.70f, 0.73f, 0.78f} * (0.85f + 0.2f * brushed);
}

Colour GardenSquare(float x, float z, bool dark, int, int) {
    const float blades = ValueNoise(x * 9.0f, z * 9.0f, 53);
    const float patches = Fbm(x * 0.4f, z * 0.4f, 3, 59);
    // The sine repeats about every 7.9 units, giving broad soft bands along x.
    const float stripe = 0.5f + 0.5f * std::sin(z * 0.8f);
    const Colour base = dark ? Colour{0.16f, 0.40f, 0.14f} : Colour{0.47f, 0.72f, 0.30f};
    return base * (0.75f + 0.25f * blades + 0.15f * patches + 0.06f * stripe);
}
Colour GardenFrame(float x, float z) {
    // A low hedge with a few flowers in it.
    const float leaves = Fbm(x * 2.5f, z * 2.5f, 3, 61);
    // floor, unlike a cast, rounds down on the negative side too, so cells have equal size
    // everywhere and the offsets from a cell's centre stay within half a cell.
    const int cx = static_cast<int>(std::floor(x * 1.5f)),
              cz = static_cast<int>(std::floor(z * 1.5f));
    const float h = HashUnit(cx, cz, 67);
    if (h > 0.93f) {
        const float dx = x * 1.5f - static_cast<float>(cx) - 0.5f,
                    dz = z * 1.5f - static_cast<float>(cz) - 0.5f;
        // The radius is about 0.24 of a cell, so a flower never crosses into the next cell and
        // neighbours need no test. The same hash that placed it picks its colour.
        if (dx * dx + dz * dz < 0.06f)
            return h > 0.965f ? Colour{0.95f, 0.85f, 0.2f} : Colour{0.9f, 0.35f, 0.5f};
    }
    return Colour{0.10f, 0.28f, 0.09f} * (0.6f + 0.8f * leaves);
}

// The order is the board numbering, shifted by one. A row left out would leave null function
// pointers, so the table has to grow with kBoardCount.
const BoardLook kLooks[kBoardCount] = {
    {"Wood", WoodSquare, WoodFrame, {0.96f, 0.86f, 0.62f}},
    {"Marble", MarbleSquare, MarbleFrame, {0.95f, 0.80f, 0.35f}},
    {"Slate", SlateSquare, SlateFrame, {0.92f, 0.92f, 0.88f}},
    {"Glass", GlassSquare, GlassFrame, {0.08f, 0.14f, 0.32f}},
    {"Garden", GardenSquare, GardenFrame, {0.97f, 0.96f, 0.90f}},
};

// Both public board functions come through here, so a bad number throws before any image is
// allocated.
const BoardLook& Look(int boardNo) {
    if (boardNo < 1 || boardNo > kBoardCount)
        throw std::out_of_range("board number " + std::to_string(boardNo));
    return kLooks[boardNo - 1];
}

// Label ink coverage at (x, z): file letters along both rank-side strips, rank digits along
// both file-side strips. Each player reads upright the letters at their own edge and the digits
// on their left, as on a printed board: White the letters at White's edge and the digits along
// the a-file, Black the letters at Black's edge and the digits along the h-file. `blur` is the
// soft edge in board units.
float LabelCoverage(float x, float z, float blur) {
    constexpr float height = 2.3f;  // a digit's height in board units
    constexpr float strip = (kBoardHalf + kFrameHalf) * 0.5f;
    char ch = 0;
    float cx = 0.0f, cz = 0.0f;  // glyph centre
    bool forBlack = false;
    if (std::abs(x) > kBoardHalf && std::abs(z) < kBoardHalf) {
        // The strict comparisons above keep the point inside the eight files, so the letter stays
        // within a to h.
        const int file = static_cast<int>(std::floor((z + kBoardHalf) / kSquareSize));
        ch = static_cast<char>('a' + file);
        // File 0 is centred at z = -14 and file 7 at z = 14. The numbers assume squares 4 units
        // wide and have to change with kSquareSize.
        cz = 4.0f * static_cast<float>(file) - 14.0f;
        cx = x > 0.0f ? strip : -strip;
        forBlack = x < 0.0f;
    } else if (std::abs(z) > kBoardHalf && std::abs(x) < kBoardHalf) {
        const int rank = static_cast<int>(std::floor((kBoardHalf - x) / kSquareSize));
        ch = static_cast<char>('1' + rank);
        cx = 14.0f - 4.0f * static_cast<float>(rank);
        cz = z > 0.0f ? strip : -strip;
        forBlack = z > 0.0f;
    } else {
        // The frame's corners, beyond the board in both directions, carry no label.
        return 0.0f;
    }
    // Seen from White (at +x looking towards -x) in the scenes' left-handed view, the reader's
    // right is +z and up is -x, so the files read a to h from left to right.
    float right = z - cz, up = -(x - cx);
    // Negating both axes is a half turn; negating one would mirror the glyph.
    if (forBlack)
        right = -right, up = -up;
    // The box from the descent to the top sits centred on the strip.
    const float u = right / height + kGlyphWidth * 0.5f;
    // A point at the glyph's centre gets v = 0.37, halfway between the descent at -0.26 and the
    // top at 1.
    const float v = up / height + (1.0f + kGlyphDescent) * 0.5f;
    return GlyphCoverage(ch, u, v, blur / height);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

const char* BoardName(int boardNo) {
    return Look(boardNo).name;
}

Platform::Texture2D MakeBoardTexture(int boardNo, int size) {
    const BoardLook& look = Look(boardNo);
    Platform::Texture2D tex;
    tex.name = std::string("board ") + look.name;
    tex.width = tex.height = size;
    tex.repeat = false;
    tex.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const float texel = 1.0f / static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const glm::vec2 uv((static_cast<float>(px) + 0.5f) * texel,
                               (static_cast<float>(py) + 0.5f) * texel);
            const glm::vec2 p = BoardPointOfUv(uv);
            // The point's y component holds the board's z. A negative cell means the frame.
            const int cell = CellAt(p.x, p.y);
            Colour c;
            if (cell >= 0) {
                const int rank = cell / 8, file = cell % 8;
                // An even sum is dark, which makes a1, cell 0, a dark square.
                c = look.square(p.x, p.y, (rank + file) % 2 == 0, rank, file);
            } else {
                c = look.frame(p.x, p.y);
                // Two-by-two supersampling keeps the glyph edges smooth.
                const float d = 0.25f * 2.0f * kFrameHalf * texel;
                // The samples sit a quarter texel from the centre, in the middle of each quarter
                // of the texel. The same distance serves as the glyph's soft edge.
                const float ink =
                    0.25f *
                    (LabelCoverage(p.x - d, p.y - d, d) + LabelCoverage(p.x + d, p.y - d, d) +
                     LabelCoverage(p.x - d, p.y + d, d) + LabelCoverage(p.x + d, p.y + d, d));
                c = glm::mix(c, look.ink, ink);
            }
            const std::size_t i = (static_cast<std::size_t>(py) * size + px) * 4;
            tex.rgba[i] = ToByte(c.x);
            tex.rgba[i + 1] = ToByte(c.y);
            tex.rgba[i + 2] = ToByte(c.z);
            tex.rgba[i + 3] = 255;
        }
    }
    return tex;
}

Platform::Texture2D MakePaletteTexture(const Palette& colours, const std::string& name) {
    constexpr int cell = 8, cells = 4;
    Platform::Texture2D tex;
    tex.name = name;
    tex.width = tex.height = cell * cells;
    tex.repeat = false;
    tex.rgba.resize(static_cast<std::size_t>(tex.width) * tex.height * 4);
    for (int y = 0; y < tex.height; ++y) {
        for (int x = 0; x < tex.width; ++x) {
            // Cells are numbered row by row: texel (10, 20) lies in column 1 of row 2 and takes
            // colour 9.
            const Colour c = colours[static_cast<std::size_t>((y / cell) * cells + x / cell)];
            const std::size_t i = (static_cast<std::size_t>(y) * tex.width + x) * 4;
            tex.rgba[i] = ToByte(c.x);
            tex.rgba[i + 1] = ToByte(c.y);
            tex.rgba[i + 2] = ToByte(c.z);
            tex.rgba[i + 3] = 255;
        }
    }
    return tex;
}

// Uses the same row order as MakePaletteTexture: index 9 gives (0.375, 0.625). A cell's centre is
// four texels from its borders, so linear filtering at full size picks up no neighbouring colour.
glm::vec2 PaletteUv(int index) {
    if (index < 0 || index >= kPaletteSize)
        throw std::out_of_range("palette index " + std::to_string(index));
    return {(static_cast<float>(index % 4) + 0.5f) / 4.0f,
            (static_cast<float>(index / 4) + 0.5f) / 4.0f};
}

}  // namespace Content
