#include "content/scenes/GameScreenShapes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/boards/BoardGeometry.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/ScreenShape.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;
using Edge = ScreenEdge;

RectLayout At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    return RectLayout::Centered(anchor, size, offset);
}

constexpr glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kTopRight{1.0f, 1.0f};

// Wide screens: the turn, the search and the view buttons in a column on the left, the moves on
// the right. Tall screens: the turn, the search and the saved game above the board, the moves and
// the buttons below it, the buttons 130 reference pixels high (over 9 mm on a phone). A tall
// screen is at least 943 reference pixels wide (9:21), so nothing there is wider than 900.
std::vector<ShapedControl> GameControls() {
    const float column = 420.0f, columnX = 240.0f;
    std::vector<ShapedControl> c;
    const auto add = [&c](const char* path, RectLayout wide, Edge wideEdge, RectLayout tall,
                          Edge tallEdge) {
        c.push_back({path, wide, wideEdge, tall, tallEdge});
    };
    // The turn line shares the top row with the button that leads out of the game.
    for (const char* line : {"input", "error"})
        add(line, At(kTopLeft, {column, 170.0f}, {columnX, -115.0f}), Edge::Left,
            At(kTop, {640.0f, 150.0f}, {-130.0f, -105.0f}), Edge::Top);
    // Wide: the button out of the game and the save button share the right column's top line.
    add("LeaveGameButton", At(kTopRight, {205.0f, 110.0f}, {-345.0f, -85.0f}), Edge::Right,
        At(kTop, {240.0f, 150.0f}, {330.0f, -105.0f}), Edge::Top);
    add("SearchInfoText", At(kTopLeft, {column, 220.0f}, {columnX, -330.0f}), Edge::Left,
        At(kTop, {900.0f, 120.0f}, {0.0f, -250.0f}), Edge::Top);
    // The row of game actions: wide, a button a line under the moves; tall, a line of its own
    // under the save button's (which the clocks share).
    add("SavePgn", At(kTopRight, {205.0f, 110.0f}, {-132.5f, -85.0f}), Edge::Right,
        At(kTop, {300.0f, 120.0f}, {-300.0f, -380.0f}), Edge::Top);
    add("GameActions", At(kTopRight, {column, 240.0f}, {-columnX, -770.0f}), Edge::Right,
        At(kTop, {900.0f, 120.0f}, {0.0f, -510.0f}), Edge::Top);
    // The standing draw offer takes the search line's place (a game without the computer has
    // none): its line above its two buttons when wide, beside them when tall.
    add("DrawOffer", At(kTopLeft, {column, 220.0f}, {columnX, -330.0f}), Edge::Left,
        At(kTop, {900.0f, 120.0f}, {0.0f, -250.0f}), Edge::Top);
    add("DrawOffer/DrawOfferText", At(kTop, {400.0f, 80.0f}, {0.0f, -45.0f}), Edge::Over,
        At({0.0f, 0.5f}, {400.0f, 100.0f}, {210.0f, 0.0f}), Edge::Over);
    add("DrawOffer/AcceptDraw", At(kBottom, {195.0f, 115.0f}, {-102.0f, 62.0f}), Edge::Over,
        At({1.0f, 0.5f}, {200.0f, 112.0f}, {-330.0f, 0.0f}), Edge::Over);
    add("DrawOffer/DeclineDraw", At(kBottom, {195.0f, 115.0f}, {102.0f, 62.0f}), Edge::Over,
        At({1.0f, 0.5f}, {200.0f, 112.0f}, {-115.0f, 0.0f}), Edge::Over);

    // The clocks side by side: on a wide screen under the search line, on a tall one beside the
    // save button; each text lies on its box.
    for (const char* part : {"Box", ""}) {
        const std::string white = std::string("WhiteClock") + part;
        const std::string black = std::string("BlackClock") + part;
        add(white.c_str(), At(kTopLeft, {200.0f, 100.0f}, {columnX - 105.0f, -500.0f}), Edge::Left,
            At(kTop, {210.0f, 120.0f}, {100.0f, -380.0f}), Edge::Top);
        add(black.c_str(), At(kTopLeft, {200.0f, 100.0f}, {columnX + 105.0f, -500.0f}), Edge::Left,
            At(kTop, {210.0f, 120.0f}, {330.0f, -380.0f}), Edge::Top);
    }

    // The hint shares the tilt's line: both labels are short.
    add("Hint", At(kBottomLeft, {205.0f, 110.0f}, {columnX + 107.5f, 345.0f}), Edge::Left,
        At(kBottom, {205.0f, 130.0f}, {342.5f, 385.0f}), Edge::Bottom);

    add("backButton", At(kBottomLeft, {column, 110.0f}, {columnX, 85.0f}), Edge::Left,
        At(kBottom, {430.0f, 130.0f}, {235.0f, 95.0f}), Edge::Bottom);
    add("changecamerameth", At(kBottomLeft, {column, 110.0f}, {columnX, 215.0f}), Edge::Left,
        At(kBottom, {430.0f, 130.0f}, {235.0f, 240.0f}), Edge::Bottom);
    add("Onpressed", At(kBottomLeft, {205.0f, 110.0f}, {columnX - 107.5f, 345.0f}), Edge::Left,
        At(kBottom, {205.0f, 130.0f}, {127.5f, 385.0f}), Edge::Bottom);

    add("MoveList", At(kTopRight, {column, 470.0f}, {-columnX, -395.0f}), Edge::Right,
        At(kBottom, {440.0f, 480.0f}, {-230.0f, 260.0f}), Edge::Bottom);
    add("MoveList/MoveListTitle", At(kTop, {380.0f, 56.0f}, {0.0f, -36.0f}), Edge::Over,
        At(kTop, {400.0f, 56.0f}, {0.0f, -36.0f}), Edge::Over);
    // The list right under its title, as tall as the lines it shows, so it starts at the top.
    add("MoveList/MoveListText", At(kTop, {380.0f, 300.0f}, {0.0f, -218.0f}), Edge::Over,
        At(kTop, {400.0f, 300.0f}, {0.0f, -218.0f}), Edge::Over);
    // Where the last save went, under the moves: two lines for a long file name.
    add("MoveList/SavedPgnText", At(kBottom, {380.0f, 80.0f}, {0.0f, 45.0f}), Edge::Over,
        At(kBottom, {400.0f, 80.0f}, {0.0f, 45.0f}), Edge::Over);

    // Questions over the board: narrower on a tall screen, and on a wide one over the far half
    // of the board, so the pieces near the player stay in sight and in reach.
    add("Win", At(kCentre, {900.0f, 360.0f}, {0.0f, 150.0f}), Edge::Over,
        At(kCentre, {900.0f, 360.0f}, {0.0f, 0.0f}), Edge::Over);
    add("Promotion", At(kCentre, {1040.0f, 330.0f}, {0.0f, 0.0f}), Edge::Over,
        At(kCentre, {900.0f, 330.0f}, {0.0f, 0.0f}), Edge::Over);
    add("Promotion/PromotionTitle", At(kTop, {900.0f, 70.0f}, {0.0f, -60.0f}), Edge::Over,
        At(kTop, {860.0f, 70.0f}, {0.0f, -60.0f}), Edge::Over);
    const char* choices[] = {"Promotion/PromoteQueen", "Promotion/PromoteRook",
                             "Promotion/PromoteBishop", "Promotion/PromoteKnight"};
    for (int i = 0; i < 4; ++i) {
        const float step = static_cast<float>(i) - 1.5f;
        add(choices[i], At(kBottom, {230.0f, 130.0f}, {250.0f * step, 110.0f}), Edge::Over,
            At(kBottom, {200.0f, 130.0f}, {215.0f * step, 100.0f}), Edge::Over);
    }
    add("clickadd", At(kCentre, {1000.0f, 520.0f}, {0.0f, 150.0f}), Edge::Over,
        At(kCentre, {900.0f, 520.0f}, {0.0f, 0.0f}), Edge::Over);
    add("clickadd/clickaddTitle", At(kTop, {940.0f, 90.0f}, {0.0f, -80.0f}), Edge::Over,
        At(kTop, {860.0f, 90.0f}, {0.0f, -80.0f}), Edge::Over);
    add("clickadd/clickaddText", At(kTop, {900.0f, 130.0f}, {0.0f, -200.0f}), Edge::Over,
        At(kTop, {840.0f, 130.0f}, {0.0f, -200.0f}), Edge::Over);
    add("clickadd/clickaddWatch", At(kBottom, {420.0f, 110.0f}, {-230.0f, 100.0f}), Edge::Over,
        At(kBottom, {420.0f, 130.0f}, {-205.0f, 100.0f}), Edge::Over);
    add("clickadd/clickaddClose", At(kBottom, {340.0f, 110.0f}, {250.0f, 100.0f}), Edge::Over,
        At(kBottom, {340.0f, 130.0f}, {230.0f, 100.0f}), Edge::Over);
    return c;
}

// How high the tallest of the pieces stands over the board: the top of every mesh of every
// template (a character's body, head and weapon are meshes of their own), as placed on a square.
float TallestPiece(const PieceTemplates& templates) {
    float tallest = 0.0f;
    for (const auto& piece : templates) {
        if (!piece)
            continue;
        const auto top = [&tallest](const Platform::Transform& at, const Platform::MeshPtr& mesh) {
            if (!mesh)
                return;
            for (const float x : {mesh->boundsMin.x, mesh->boundsMax.x})
                for (const float z : {mesh->boundsMin.z, mesh->boundsMax.z})
                    tallest = std::max(tallest, at.TransformPoint({x, mesh->boundsMax.y, z}).y);
        };
        std::vector<Platform::MeshRenderer*> meshes;
        piece->GetComponentsInChildren(meshes);
        for (const auto* renderer : meshes)
            top(renderer->GetTransform(), renderer->mesh);
        std::vector<Platform::SkinnedMeshRenderer*> skinned;
        piece->GetComponentsInChildren(skinned);
        for (const auto* renderer : skinned)
            top(renderer->GetTransform(), renderer->mesh);
    }
    return tallest;
}

// The board's corners (`half` from its centre: the frame's or the squares'), and the tallest
// piece's top over each corner square.
std::vector<glm::vec3> BoardOutline(float half, float tallestPiece) {
    // Other piece styles stand a little taller than the default one.
    const float tallest = tallestPiece * 1.15f;
    const float corner = kBoardHalf - 0.5f * kSquareSize;
    std::vector<glm::vec3> points;
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            points.push_back({x * half, kBoardTopY, z * half});
            points.push_back({x * corner, kBoardTopY + tallest, z * corner});
        }
    return points;
}

GameObject* FindRoot(const std::string& name) {
    Platform::Scene& scene = Platform::Runtime::Current().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (scene.GetRoot(i).Name() == name)
            return &scene.GetRoot(i);
    return nullptr;
}

}  // namespace

void AddGameScreenShapes(GameObject& canvas, const PieceTemplates& pieces) {
    GameObject& object = GameObject::Create("ScreenShape");
    auto& layout = object.AddComponent<ScreenShapeLayout>();
    layout.canvas = canvas;
    layout.controls = GameControls();
    for (const char* name : {"Cam1", "Cam2"})
        if (GameObject* camera = FindRoot(name))
            layout.cameras.emplace_back(*camera);
    const float tallest = TallestPiece(pieces);
    layout.mustSee = BoardOutline(kFrameHalf, tallest);
    layout.mustSeeOnPhones = BoardOutline(kBoardHalf, tallest);
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    layout.Apply(runtime.ScreenWidth(), runtime.ScreenHeight());
}

}  // namespace Content
