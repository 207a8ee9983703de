#include "content/scenes/HouseAdvertCreative.h"

#include <array>
#include <string>

#include "content/scenes/ScreenShape.h"
#include "content/textures/ProceduralTextures.h"
#include "platform/runtime/Runtime.h"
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

// An 8 x 8 (or smaller) grid of squares whose top-left corner is `topLeft` from the centre of
// its parent, in reference pixels.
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

// A group of the advert's parts that moves as one between the layouts of wide and tall screens.
GameObject& AddGroup(GameObject& parent, const std::string& name, glm::vec2 size) {
    GameObject& object = GameObject::Create(name, parent);
    auto& group = object.AddComponent<Platform::Panel>();
    group.color = glm::vec4(0.0f);
    group.rect = RectLayout::Centered({0.5f, 0.5f}, size);
    return object;
}

constexpr float kDiagramSquare = 62.0f;
const glm::vec2 kDiagramSize{8 * kDiagramSquare + 28.0f, 8 * kDiagramSquare + 28.0f};

void AddDiagram(GameObject& group) {
    constexpr float square = kDiagramSquare;
    const glm::vec2 topLeft{-4 * square, 4 * square};
    AddImage(group, "AdvertBoardFrame", RectLayout::Centered({0.5f, 0.5f}, kDiagramSize),
             {0.24f, 0.15f, 0.08f, 1.0f});
    AddSquares(group, "AdvertSquare", topLeft, square, 8, kBoardSquares[0]);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char piece = kDiagram[static_cast<std::size_t>(row)][column];
            if (piece == '.')
                continue;
            const bool white = piece >= 'A' && piece <= 'Z';
            const glm::vec2 centre =
                topLeft + glm::vec2((static_cast<float>(column) + 0.5f) * square,
                                    -(static_cast<float>(row) + 0.5f) * square);
            const RectLayout at = RectLayout::Centered({0.5f, 0.5f}, {46.0f, 46.0f}, centre);
            // A rim in the other side's colour keeps a piece clear on a square of its own shade.
            AddImage(group, "AdvertPieceRim",
                     RectLayout::Centered({0.5f, 0.5f}, {52.0f, 52.0f}, centre),
                     white ? glm::vec4(0.20f, 0.14f, 0.08f, 1.0f)
                           : glm::vec4(0.85f, 0.80f, 0.68f, 1.0f));
            AddImage(group, "AdvertPiece", at,
                     white ? glm::vec4(0.97f, 0.95f, 0.88f, 1.0f)
                           : glm::vec4(0.10f, 0.10f, 0.12f, 1.0f));
            const char letter = static_cast<char>(white ? piece : piece - 'a' + 'A');
            AddText(group, "AdvertPieceLetter", at, std::string(1, letter), 34.0f,
                    white ? glm::vec4(0.12f, 0.12f, 0.14f, 1.0f)
                          : glm::vec4(0.95f, 0.93f, 0.86f, 1.0f));
        }
    }
}

// The five boards in a row `width` wide, their tops `top` above the parent's centre.
void AddBoards(GameObject& parent, float width, float top) {
    constexpr float square = 34.0f;
    const float board = 4 * square;
    const float step = width / static_cast<float>(kBoardCount);
    for (int boardNo = 1; boardNo <= kBoardCount; ++boardNo) {
        const float middle = -0.5f * width + (static_cast<float>(boardNo) - 0.5f) * step;
        const glm::vec2 topLeft{middle - 0.5f * board, top};
        AddSquares(parent, "AdvertBoard", topLeft, square, 4,
                   kBoardSquares[static_cast<std::size_t>(boardNo - 1)]);
        AddText(parent, "AdvertBoardName",
                RectLayout::Centered({0.5f, 0.5f}, {step, 50.0f}, {middle, top - board - 36.0f}),
                BoardName(boardNo), 32.0f, {0.85f, 0.87f, 0.92f, 1.0f});
    }
}

}  // namespace

void BuildHouseAdvertCreative(GameObject& panel) {
    const glm::vec4 gold{0.96f, 0.80f, 0.38f, 1.0f};
    const glm::vec4 soft{0.80f, 0.83f, 0.90f, 1.0f};
    // The words and the five boards in a column, the diagram beside it on a wide screen and
    // under it on a tall one; each fits the narrowest screen of its shape (a 4:3 screen is 1662
    // reference pixels wide, a phone held upright 943), clear of the countdown and the close
    // button along the top.
    constexpr float columnWidth = 880.0f;
    // A phone held sideways is 980 reference pixels high: 135 for the countdown above, 125
    // for the thanks below.
    constexpr float kColumnHeight = 720.0f;
    GameObject& column = AddGroup(panel, "AdvertColumn", {columnWidth, kColumnHeight});
    AddText(column, "AdvertTitle",
            RectLayout::Centered({0.5f, 1.0f}, {columnWidth, 140.0f}, {0.0f, -70.0f}), "KESTRIX",
            118.0f, gold);
    AddText(column, "AdvertTagline",
            RectLayout::Centered({0.5f, 1.0f}, {columnWidth, 70.0f}, {0.0f, -170.0f}),
            "Chess in three dimensions", 52.0f);
    AddText(column, "AdvertBoardsHeading",
            RectLayout::Centered({0.5f, 1.0f}, {columnWidth, 60.0f}, {0.0f, -245.0f}),
            "Five boards, five piece styles", 40.0f, soft);
    AddBoards(column, columnWidth, 75.0f);
    AddText(column, "AdvertPitch",
            RectLayout::Centered({0.5f, 0.0f}, {columnWidth, 170.0f}, {0.0f, 85.0f}),
            "Play a friend on one screen, the computer at the depth you choose, or a practice "
            "position. Watch the pieces walk and fight in the animated boards.",
            36.0f, soft);
    GameObject& diagram = AddGroup(panel, "AdvertDiagram", kDiagramSize);
    AddDiagram(diagram);
    AddText(panel, "AdvertThanks",
            RectLayout::Centered({0.5f, 0.0f}, {900.0f, 100.0f}, {0.0f, 70.0f}),
            "Thank you for watching: it keeps Kestrix free.", 32.0f, {0.62f, 0.65f, 0.72f, 1.0f});

    GameObject& shapeObject = GameObject::Create("AdvertScreenShape", panel);
    auto& shapes = shapeObject.AddComponent<ScreenShapeLayout>();
    shapes.canvas = panel;
    const auto at = [](glm::vec2 offset, glm::vec2 size) {
        return RectLayout::Centered({0.5f, 0.5f}, size, offset);
    };
    shapes.controls = {
        {"AdvertColumn", at({290.0f, -5.0f}, {columnWidth, kColumnHeight}), ScreenEdge::Over,
         at({0.0f, 430.0f}, {columnWidth, kColumnHeight}), ScreenEdge::Over},
        {"AdvertDiagram", at({-450.0f, -5.0f}, kDiagramSize), ScreenEdge::Over,
         at({0.0f, -380.0f}, kDiagramSize), ScreenEdge::Over},
    };
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    shapes.Apply(runtime.ScreenWidth(), runtime.ScreenHeight());
}

}  // namespace Content
