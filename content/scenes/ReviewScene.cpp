/*
 * Builds the game review scene: camera and light, the boards, the review board component, and a
 * canvas whose texts, graph and progress bar are handed to the review screen. The controls are
 * created by name without places; ReviewControls holds their rects for both screen shapes under
 * the same names, and the framing component has them applied and fits the camera to the space
 * left. A name must therefore be changed in both lists, and the camera, the controls and the
 * points to be seen must exist before the Frame call at the end.
 */
#include "content/scenes/ReviewScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/boards/BoardGeometry.h"
#include "content/meshes/MeshBuilder.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/ReviewCameraFraming.h"
#include "content/scenes/ScreenShape.h"
#include "menus/BackKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "presentation/review/GameReviewScreen.h"
#include "presentation/review/ReviewBoard.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;
using Edge = ScreenEdge;
namespace Kestrix = ::Assets::Project::Kestrix;

// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
constexpr glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kTopRight{1.0f, 1.0f},
    kTopLeft{0.0f, 1.0f};

RectLayout At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    return RectLayout::Centered(anchor, size, offset);
}

struct Tiles {
    Platform::MeshPtr square;
    Platform::MaterialPtr lastMove, betterMove;
};

// The mesh and the two materials are made on the first call and shared by later visits to the
// scene; call_once keeps two threads from filling them together.
const Tiles& TileLook() {
    static Tiles look;
    static std::once_flag made;
    std::call_once(made, [] {
        // 0.05 short on each side, so tints on neighbouring squares stay 0.1 apart.
        const float half = kSquareSize * 0.5f - 0.05f;
        Platform::Mesh mesh = Box({-half, 0.0f, -half}, {half, 0.02f, half});
        mesh.name = "ReviewSquareTint";
        mesh.RecalculateBounds();
        look.square = std::make_shared<const Platform::Mesh>(std::move(mesh));
        const auto tint = [](const char* name, glm::vec4 colour, glm::vec3 glow) {
            auto material = std::make_shared<Platform::Material>(name, colour, 0.1f);
            material->emission = glow;
            return material;
        };
        look.lastMove = tint("ReviewLastMove", {0.95f, 0.85f, 0.25f, 0.45f}, {0.25f, 0.22f, 0.05f});
        look.betterMove =
            tint("ReviewBetterMove", {0.15f, 0.75f, 0.35f, 0.7f}, {0.05f, 0.25f, 0.10f});
    });
    return look;
}

void BuildCameraAndLight() {
    // BuildReview finds the camera again by this name, and takes the wide screens' view direction
    // from the position set here.
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 45.0f;
    lens.clearColor = {0.10f, 0.12f, 0.16f, 1.0f};
    // From White's side, steeper than in a game: a review is read more than played.
    camera.GetTransform().SetPosition({30.0f, 48.0f, 0.0f});
    camera.GetTransform().LookAt({1.0f, 0.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    // LookAt takes a point, so the light's direction is added to its own position; a new position
    // must be entered in both lines.
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));
}

Platform::Text& AddText(GameObject& parent, const char* name, float fontSize) {
    auto& text = GameObject::Create(name, parent).AddComponent<Platform::Text>();
    text.fontSize = fontSize;
    return text;
}

Platform::Button& AddButton(GameObject& parent, const char* name, const char* label,
                            std::function<void()> action, glm::vec4 colour) {
    auto& button = GameObject::Create(name, parent).AddComponent<Platform::Button>();
    button.label = label;
    button.color = colour;
    button.onClick.AddListener(std::move(action));
    return button;
}

// Wide screens: the review in a column on the right, the board beside it. Tall screens: the
// title, the graph and the progress above the board, the move, the figures and the buttons below.
std::vector<ShapedControl> ReviewControls() {
    // The column's centre is 430 from the right edge, so it spans 820 to 40 from that edge. The
    // two step buttons, 370 wide and 205 to either side of the centre, fill the same span with 40
    // between them.
    const float column = 780.0f, x = -430.0f;
    std::vector<ShapedControl> c;
    const auto add = [&c](const char* path, RectLayout wide, Edge wideEdge, RectLayout tall,
                          Edge tallEdge) {
        c.push_back({path, wide, wideEdge, tall, tallEdge});
    };
    add("ReviewTitle", At(kTopRight, {column, 80.0f}, {x, -60.0f}), Edge::Right,
        At(kTop, {900.0f, 80.0f}, {0.0f, -55.0f}), Edge::Top);
    add("ReviewGraph", At(kTopRight, {column, 230.0f}, {x, -235.0f}), Edge::Right,
        At(kTop, {900.0f, 220.0f}, {0.0f, -215.0f}), Edge::Top);
    add("ReviewProgress", At(kTopRight, {column - 60.0f, 36.0f}, {x, -385.0f}), Edge::Right,
        At(kTop, {860.0f, 36.0f}, {0.0f, -355.0f}), Edge::Top);
    add("ReviewProgressText", At(kTopRight, {column, 56.0f}, {x, -440.0f}), Edge::Right,
        At(kTop, {900.0f, 56.0f}, {0.0f, -408.0f}), Edge::Top);
    // From here the tall places count up from the bottom: the move at 600, White at 485, Black at
    // 375, the step buttons at 240 and the menu button at 90.
    add("ReviewMove", At(kTopRight, {column, 110.0f}, {x, -535.0f}), Edge::Right,
        At(kBottom, {900.0f, 110.0f}, {0.0f, 600.0f}), Edge::Bottom);
    add("ReviewPrevious", At(kTopRight, {370.0f, 110.0f}, {x - 205.0f, -660.0f}), Edge::Right,
        At(kBottom, {420.0f, 130.0f}, {-225.0f, 240.0f}), Edge::Bottom);
    add("ReviewNext", At(kTopRight, {370.0f, 110.0f}, {x + 205.0f, -660.0f}), Edge::Right,
        At(kBottom, {420.0f, 130.0f}, {225.0f, 240.0f}), Edge::Bottom);
    add("ReviewWhite", At(kTopRight, {column, 100.0f}, {x, -785.0f}), Edge::Right,
        At(kBottom, {900.0f, 100.0f}, {0.0f, 485.0f}), Edge::Bottom);
    add("ReviewBlack", At(kTopRight, {column, 100.0f}, {x, -890.0f}), Edge::Right,
        At(kBottom, {900.0f, 100.0f}, {0.0f, 375.0f}), Edge::Bottom);
    add("ReviewBack", At(kTopLeft, {300.0f, 110.0f}, {180.0f, -85.0f}), Edge::Over,
        At(kBottom, {420.0f, 130.0f}, {0.0f, 90.0f}), Edge::Bottom);
    return c;
}

// The board's frame corners and a tall piece's top over the corner squares.
std::vector<glm::vec3> BoardPoints(float half) {
    // The centre of a corner square, where a piece stands: half a square in from the edge of the
    // squares.
    const float corner = kBoardHalf - 0.5f * kSquareSize;
    std::vector<glm::vec3> points;
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            points.push_back({x * half, kBoardTopY, z * half});
            points.push_back({x * corner, kBoardTopY + 5.0f, z * corner});
        }
    return points;
}

}  // namespace

void BuildReview() {
    BuildCameraAndLight();
    BuildGameBoards();
    GameObject& pieces = GameObject::Create("Pieces");

    const Tiles& look = TileLook();
    GameObject& boardObject = GameObject::Create("ReviewBoard");
    auto& board = boardObject.AddComponent<Kestrix::ReviewBoard>();
    // The templates the plain game scenes use, so a piece style applied to them shows here as
    // well.
    board.piecePrefabs = PlainPieceTemplates();
    board.pieces = pieces;
    board.squareMesh = look.square;
    board.lastMoveMaterial = look.lastMove;
    board.betterMoveMaterial = look.betterMove;
    board.surfaceY = kBoardTopY;

    GameObject& canvas = GameObject::Create("Canvas");
    auto& screen = canvas.AddComponent<Kestrix::GameReviewScreen>();
    screen.board = board;
    screen.titleText = AddText(canvas, "ReviewTitle", 40.0f);

    auto& graph = GameObject::Create("ReviewGraph", canvas).AddComponent<Platform::Image>();
    graph.color = {0.30f, 0.32f, 0.38f, 1.0f};
    screen.graph = graph;
    auto& line = GameObject::Create("ReviewGraphLine", graph.GetGameObject())
                     .AddComponent<Platform::Image>();
    line.color = {0.25f, 0.65f, 1.0f, 1.0f};
    // Tied to the graph's left edge and stretched over its full height: 5 wide, with nothing added
    // to the height. It follows the graph from 230 to 220 high without an entry in ReviewControls.
    line.rect.anchorMin = {0.0f, 0.0f};
    line.rect.anchorMax = {0.0f, 1.0f};
    line.rect.sizeDelta = {5.0f, 0.0f};
    screen.currentLine = line;

    auto& bar = GameObject::Create("ReviewProgress", canvas).AddComponent<Platform::Slider>();
    bar.interactable = false;
    screen.progressBar = bar;
    screen.progressText = AddText(canvas, "ReviewProgressText", 34.0f);
    screen.moveText = AddText(canvas, "ReviewMove", 40.0f);
    screen.whiteFigures = AddText(canvas, "ReviewWhite", 34.0f);
    screen.blackFigures = AddText(canvas, "ReviewBlack", 34.0f);

    // The step buttons hold a reference that can turn empty instead of a plain pointer, and ask it
    // before each step, so a click without a screen does nothing.
    Platform::Ref<Kestrix::GameReviewScreen> self = screen;
    const glm::vec4 stepColour{0.20f, 0.40f, 0.78f, 1.0f};
    AddButton(
        canvas, "ReviewPrevious", "Previous",
        [self] {
            if (Kestrix::GameReviewScreen* s = self.Get())
                s->Step(-1);
        },
        stepColour);
    AddButton(
        canvas, "ReviewNext", "Next",
        [self] {
            if (Kestrix::GameReviewScreen* s = self.Get())
                s->Step(1);
        },
        stepColour);
    AddButton(canvas, "ReviewBack", "Menu", [] { Platform::SceneManager::LoadScene("MainMenu"); },
              {0.30f, 0.32f, 0.38f, 1.0f});
    auto& back = canvas.AddComponent<Menus::MenuBackKey>();
    // Must be the name of the button created above.
    back.backButtonNames = {"ReviewBack"};

    GameObject& shapeObject = GameObject::Create("ScreenShape");
    auto& layout = shapeObject.AddComponent<ScreenShapeLayout>();
    layout.canvas = canvas;
    layout.controls = ReviewControls();
    auto& framing = shapeObject.AddComponent<ReviewCameraFraming>();
    framing.layout = layout;
    if (GameObject* camera = GameObject::Find("Main Camera")) {
        framing.camera = *camera;
        // From the camera's place to the origin, which is also the default of `lookAt`: (-30, -48,
        // 0), about 58 degrees down. The tall direction, (-14, -48, 0), is steeper, at about 74.
        framing.wideDirection = glm::normalize(glm::vec3(0.0f) - camera->GetTransform().Position());
        framing.tallDirection = glm::normalize(glm::vec3(-14.0f, -48.0f, 0.0f));
    }
    framing.mustSee = BoardPoints(kFrameHalf);
    // On phones the outline ends one unit past the squares instead of at the frame's edge, which
    // lets the board appear larger.
    framing.mustSeeOnPhones = BoardPoints(kBoardHalf + 1.0f);
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    // Called here rather than left to the first Update: the controls listed in ReviewControls have
    // been given no rects so far and get them through this call.
    framing.Frame(runtime.ScreenWidth(), runtime.ScreenHeight());
}

}  // namespace Content
