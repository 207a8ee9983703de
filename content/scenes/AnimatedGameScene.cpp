#include "content/scenes/AnimatedGameScene.h"

#include <string>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/AnimatedGameUndo.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/GameController1.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"
#include "presentation/animated/EventManager1.h"
#include "presentation/animated/Spawner1.h"
#include "presentation/animated/Visualizer1.h"
#include "presentation/animated/currentwap.h"
#include "presentation/animated/gamemanager1.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;
namespace Kestrix = ::Assets::Project::Kestrix;

void BuildCameraAndLight() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 45.0f;
    lens.clearColor = {0.10f, 0.12f, 0.16f, 1.0f};
    // From White's side, lower than over the plain pieces so the characters are seen from the
    // side rather than from above.
    camera.GetTransform().SetPosition({36.0f, 34.0f, 0.0f});
    camera.GetTransform().LookAt({1.5f, 0.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));
}

// Far beyond each side's back rank, so every character of a side looks straight across the
// board at the other side.
void BuildViewpoints() {
    GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400.0f, 0.0f, 0.0f});
    GameObject::Create("blackviepoint").GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
}

int ChosenBoard() {
    const int boardNo = Platform::PlayerPrefs::GetInt("BoardNo");
    return boardNo >= 1 && boardNo <= kBoardCount ? boardNo : 1;
}

void BuildBoard() {
    const BoardAsset& asset = Assets::Shared().Board(ChosenBoard());
    GameObject& board = GameObject::Create("Board");
    auto& renderer = board.AddComponent<Platform::MeshRenderer>();
    renderer.mesh = asset.mesh;
    renderer.material = asset.material;
    auto& collider = board.AddComponent<Platform::BoxCollider>();
    collider.size = {2.0f * kFrameHalf, kBoardThickness, 2.0f * kFrameHalf};
    collider.center = {0.0f, kBoardTopY - kBoardThickness * 0.5f, 0.0f};
}

Platform::Text& AddText(GameObject& parent, const std::string& name, const RectLayout& rect,
                        float fontSize) {
    GameObject& object = GameObject::Create(name, parent);
    auto& text = object.AddComponent<Platform::Text>();
    text.rect = rect;
    text.fontSize = fontSize;
    return text;
}

GameObject& AddPanel(GameObject& parent, const std::string& name, const RectLayout& rect,
                     glm::vec4 color) {
    GameObject& object = GameObject::Create(name, parent);
    auto& panel = object.AddComponent<Platform::Panel>();
    panel.rect = rect;
    panel.color = color;
    return object;
}

Kestrix::GameUiController1& BuildTexts(GameObject& canvasRoot) {
    auto& ui = canvasRoot.AddComponent<Kestrix::GameUiController1>();
    const RectLayout topLine = RectLayout::Centered({0.5f, 1.0f}, {1100.0f, 90.0f}, {0.0f, -70.0f});

    GameObject& input = AddPanel(canvasRoot, "input", topLine, {0.0f, 0.0f, 0.0f, 0.55f});
    ui.input = input;
    ui.InputInfoText = AddText(input, "InputInfoText", RectLayout::Stretch(), 40.0f);

    GameObject& error = AddPanel(canvasRoot, "error", topLine, {0.55f, 0.05f, 0.05f, 0.75f});
    ui.error = error;
    ui.ErrorText = AddText(error, "ErrorText", RectLayout::Stretch(), 40.0f);
    error.SetActive(false);

    ui.SearchInfoText =
        AddText(canvasRoot, "SearchInfoText",
                RectLayout::Centered({0.5f, 0.0f}, {1800.0f, 60.0f}, {0.0f, 50.0f}), 28.0f);

    GameObject& win =
        AddPanel(canvasRoot, "Win", RectLayout::Centered({0.5f, 0.5f}, {900.0f, 360.0f}),
                 {0.05f, 0.06f, 0.10f, 0.85f});
    ui.Win = win;
    ui.Wintext =
        AddText(win, "Wintext",
                RectLayout::Centered({0.5f, 1.0f}, {860.0f, 120.0f}, {0.0f, -100.0f}), 52.0f);
    GameObject& endButton = GameObject::Create("EndButton", win);
    auto& button = endButton.AddComponent<Platform::Button>();
    button.label = "Main menu";
    button.rect = RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 100.0f});
    ui.EndButton = button;
    win.SetActive(false);
    return ui;
}

GameObject& BuildBackButton(GameObject& canvasRoot) {
    GameObject& back = GameObject::Create("backButton", canvasRoot);
    auto& button = back.AddComponent<Platform::Button>();
    button.label = "Undo";
    button.rect = RectLayout::Centered({0.0f, 0.0f}, {240.0f, 110.0f}, {160.0f, 150.0f});
    back.SetActive(false);  // shown while a person is on turn
    return back;
}

}  // namespace

void BuildAnimatedGameScene(const std::vector<std::shared_ptr<GameObject>>& templates) {
    BuildCameraAndLight();
    BuildViewpoints();
    BuildBoard();
    GameObject& pieces = GameObject::Create("Pieces");

    GameObject& current = GameObject::Create("CurrentWrapper");
    auto& flags = current.AddComponent<currentwap>();

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::GameController1>();

    // Behind White's back rank, so `distance` grows with how far down the board a move goes.
    GameObject& spawnerObject = GameObject::Create("Spawner");
    spawnerObject.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    auto& spawner = spawnerObject.AddComponent<Kestrix::Spawner1>();
    spawner.piecePrefabs = templates;
    spawner.Pieces = pieces;
    spawner.gc = controller;

    GameObject& visualizerObject = GameObject::Create("Visualizer");
    auto& visualizer = visualizerObject.AddComponent<Kestrix::Visualizer1>();
    visualizer.spawner = spawner;
    visualizer.gameController = controller;
    Assets& assets = Assets::Shared();
    visualizer.materials = {assets.HighlightMaterial(), assets.PieceMaterial(Side::White),
                            assets.PieceMaterial(Side::Black)};

    GameObject& inputObject = GameObject::Create("EventManager");
    auto& events = inputObject.AddComponent<EventManager1>();

    GameObject& canvas = GameObject::Create("Canvas");
    Kestrix::GameUiController1& ui = BuildTexts(canvas);
    GameObject& back = BuildBackButton(canvas);

    GameObject& managerObject = GameObject::Create("gamemanager");
    auto& manager = managerObject.AddComponent<gamemanager1>();
    manager.gc = controller;
    manager.spawner = spawner;
    manager.backbutton = back;

    controller.EventManager = events;
    controller.Spawner = spawner;
    controller.Visualizer = visualizer;
    controller.UiController = ui;
    controller.currentwap = flags;

    AddCameraControls(canvas);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    BuildAnimatedGameUndo(controller, spawner, canvas, back, pieces);
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas);
}

void BuildPvsPFinalAnim() {
    BuildAnimatedGameScene(AnimatedPieceTemplates());
}

void BuildBvsBFinalAnim() {
    BuildAnimatedGameScene(AnimatedPieceTemplates());
}

}  // namespace Content
