/*
 * Draws a still advert from flat images and texts placed under one panel: a diagram of a game on
 * the left, and on the right the title, the texts and a row of small sample boards. AddImage and
 * AddText make the child objects, and AddSquares lays chequered grids with AddImage for both the
 * diagram and the samples. Places are set by hand in reference pixels from the centre, apart from
 * the thanks line, which hangs on the bottom edge. Overlapping parts are created back to front
 * (frame, squares, rim, piece, letter) and rely on later children being drawn over earlier ones.
 */
#include "content/scenes/HouseAdvertCreative.h"

#include <array>
#include <string>

#include "content/textures/ProceduralTextures.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;

// AddSquares gives `light` to the squares whose row and column add up to an even number, the
// top-left one included.
struct SquareColours {
    glm::vec4 light;
    glm::vec4 dark;
};

// The squares of boards 1..5 as the board textures paint them, without their grain.
constexpr std::array<SquareColours, kBoardCount> kBoardSquares{{
    {{0.93f, 0.78f, 0.55f, 1.0f}, {0.50f, 0.31f, 0.17f, 1.0f}},
    {{0.95f, 0.94f, 0.91f, 1.0f}, {0.12f, 0.24f, 0.20f, 1.0f}},
    {{0.55f, 0.60f, 0.64f, 1.0f}, {0.17f, 0.19f, 0.22f, 1.0f}},
    {{0.74f, 0.87f, 0.95f, 1.0f}, {0.16f, 0.31f, 0.52f, 1.0f}},
    {{0.47f, 0.72f, 0.30f, 1.0f}, {0.16f, 0.40f, 0.14f, 1.0f}},
}};

// A game after 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6, rank 8 first.
constexpr std::array<const char*, 8> kDiagram{{
    "r.bqk..r",
    "pppp.ppp",
    "..n..n..",
    "..b.p...",
    "..B.P...",
    "..P..N..",
    "PP.P.PPP",
    "RNBQK..R",
}};

// Names need not be unique: the diagram alone makes 64 children called "AdvertSquare", so a lookup
// by name cannot single one out.
Platform::Image& AddImage(GameObject& parent, const std::string& name, const RectLayout& rect,
                          glm::vec4 colour) {
    GameObject& object = GameObject::Create(name, parent);
    auto& image = object.AddComponent<Platform::Image>();
    image.rect = rect;
    image.color = colour;
    return image;
}

Platform::Text& AddText(GameObject& parent, const std::string& name, const RectLayout& rect,
                        const std::string& text, float fontSize,
                        glm::vec4 colour = glm::vec4(1.0f)) {
    GameObject& object = GameObject::Create(name, parent);
    auto& label = object.AddComponent<Platform::Text>();
    label.rect = rect;
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

// An 8 x 8 (or smaller) grid of squares whose top-left corner is `topLeft` from the screen's
// centre, in reference pixels.
void AddSquares(GameObject& parent, const std::string& name, glm::vec2 topLeft, float square,
                int count, const SquareColours& colours) {
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            // Counted from the top left, so row 7, column 0 is dark, as a1 is on a real board seen
            // from White's side.
            const bool dark = (row + column) % 2 == 1;
            // Half a square leads from the corner to the middle, and y grows upwards, so lower
            // rows subtract. With the diagram's 66-pixel squares from (-830, 290), row 0, column 0
            // is centred at (-797, 257).
            const glm::vec2 centre =
                topLeft + glm::vec2((static_cast<float>(column) + 0.5f) * square,
                                    -(static_cast<float>(row) + 0.5f) * square);
            AddImage(parent, name, RectLayout::Centered({0.5f, 0.5f}, {square, square}, centre),
                     dark ? colours.dark : colours.light);
        }
    }
}

// The squares span 8 * 66 = 528 pixels, from x = -830 to -302, and the frame adds 14 on each side.
// The texts on the right begin at x = -10, so a larger square size must be checked against them.
void AddDiagram(GameObject& panel) {
    constexpr float square = 66.0f;
    const glm::vec2 topLeft{-830.0f, 290.0f};
    AddImage(panel, "AdvertBoardFrame",
             RectLayout::Centered({0.5f, 0.5f}, {8 * square + 28.0f, 8 * square + 28.0f},
                                  topLeft + glm::vec2(4 * square, -4 * square)),
             {0.24f, 0.15f, 0.08f, 1.0f});
    AddSquares(panel, "AdvertSquare", topLeft, square, 8, kBoardSquares[0]);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char piece = kDiagram[static_cast<std::size_t>(row)][column];
            if (piece == '.')
                continue;
            // Capitals are White's pieces and small letters Black's, as in FEN.
            const bool white = piece >= 'A' && piece <= 'Z';
            const glm::vec2 centre =
                topLeft + glm::vec2((static_cast<float>(column) + 0.5f) * square,
                                    -(static_cast<float>(row) + 0.5f) * square);
            // The 48-pixel piece on its 54-pixel rim shows 3 pixels of rim on each side and leaves
            // 6 more to the edge of the square.
            const RectLayout at = RectLayout::Centered({0.5f, 0.5f}, {48.0f, 48.0f}, centre);
            // A rim in the other side's colour keeps a piece clear on a square of its own shade.
            AddImage(panel, "AdvertPieceRim",
                     RectLayout::Centered({0.5f, 0.5f}, {54.0f, 54.0f}, centre),
                     white ? glm::vec4(0.20f, 0.14f, 0.08f, 1.0f)
                           : glm::vec4(0.85f, 0.80f, 0.68f, 1.0f));
            AddImage(panel, "AdvertPiece", at,
                     white ? glm::vec4(0.97f, 0.95f, 0.88f, 1.0f)
                           : glm::vec4(0.10f, 0.10f, 0.12f, 1.0f));
            // Both sides show capitals, since the colours already tell them apart: 'n' - 'a' + 'A'
            // gives 'N'.
            const char letter = static_cast<char>(white ? piece : piece - 'a' + 'A');
            AddText(panel, "AdvertPieceLetter", at, std::string(1, letter), 34.0f,
                    white ? glm::vec4(0.12f, 0.12f, 0.14f, 1.0f)
                          : glm::vec4(0.95f, 0.93f, 0.86f, 1.0f));
        }
    }
}

// Each sample is 4 x 4 squares, 136 pixels wide, and the next starts 176 further right: left edges
// at 30, 206, 382 and so on. A name's box is as wide as that step, so neighbouring names touch
// without overlapping.
void AddBoards(GameObject& panel) {
    constexpr float square = 34.0f;
    constexpr float gap = 40.0f;
    const float board = 4 * square;
    for (int boardNo = 1; boardNo <= kBoardCount; ++boardNo) {
        const glm::vec2 topLeft{30.0f + static_cast<float>(boardNo - 1) * (board + gap), 60.0f};
        // Boards are numbered from 1 but the colour table is indexed from 0.
        AddSquares(panel, "AdvertBoard", topLeft, square, 4,
                   kBoardSquares[static_cast<std::size_t>(boardNo - 1)]);
        AddText(panel, "AdvertBoardName",
                RectLayout::Centered({0.5f, 0.5f}, {board + gap, 50.0f},
                                     topLeft + glm::vec2(board * 0.5f, -board - 36.0f)),
                BoardName(boardNo), 30.0f, {0.85f, 0.87f, 0.92f, 1.0f});
    }
}

}  // namespace

void BuildHouseAdvertCreative(GameObject& panel) {
    const glm::vec4 gold{0.96f, 0.80f, 0.38f, 1.0f};
    const glm::vec4 soft{0.80f, 0.83f, 0.90f, 1.0f};
    AddText(panel, "AdvertTitle",
            RectLayout::Centered({0.5f, 0.5f}, {900.0f, 150.0f}, {440.0f, 330.0f}), "KESTRIX",
            140.0f, gold);
    AddText(panel, "AdvertTagline",
            RectLayout::Centered({0.5f, 0.5f}, {900.0f, 70.0f}, {440.0f, 220.0f}),
            "Chess in three dimensions", 52.0f);
    AddDiagram(panel);
    AddText(panel, "AdvertBoardsHeading",
            RectLayout::Centered({0.5f, 0.5f}, {900.0f, 60.0f}, {440.0f, 120.0f}),
            "Five boards, five piece styles", 40.0f, soft);
    AddBoards(panel);
    AddText(panel, "AdvertPitch",
            RectLayout::Centered({0.5f, 0.5f}, {880.0f, 170.0f}, {440.0f, -250.0f}),
            "Play a friend on one screen, the computer at the depth you choose, or a practice "
            "position. Watch the pieces walk and fight in the animated boards.",
            36.0f, soft);
    AddText(panel, "AdvertThanks",
            RectLayout::Centered({0.5f, 0.0f}, {1600.0f, 60.0f}, {0.0f, 70.0f}),
            "Thank you for watching: it keeps Kestrix free.", 32.0f, {0.62f, 0.65f, 0.72f, 1.0f});
}

}  // namespace Content
