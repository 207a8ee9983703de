#include "content/scenes/PlainGameScene.h"

#include <string>

#include "content/Assets.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/PlainGameUndo.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/EventManager.h"
#include "presentation/GameUiController.h"
#include "presentation/Spawner.h"
#include "presentation/Visualizer.h"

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
    // From White's side, high enough that a piece hides little of the squares behind it.
    camera.GetTransform().SetPosition({33.0f, 42.0f, 0.0f});
    camera.GetTransform().LookAt({2.0f, 0.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));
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

Kestrix::GameUiController& BuildTexts(GameObject& canvasRoot) {
    auto& ui = canvasRoot.AddComponent<Kestrix::GameUiController>();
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
    ui.WinText =
        AddText(win, "WinText",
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
    back.SetActive(false);  // shown when a person is asked to move
    return back;
}

}  // namespace

void BuildPlainGameScene() {
    BuildCameraAndLight();
    BuildGameBoards();
    AddBackgroundMusic();
    GameObject& pieces = GameObject::Create("Pieces");

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::GameController>();

    GameObject& spawnerObject = GameObject::Create("Spawner");
    auto& spawner = spawnerObject.AddComponent<Kestrix::Spawner>();
    spawner.piecePrefabs = PlainPieceTemplates();
    spawner.Pieces = pieces;
    spawner.gc = controller;

    GameObject& visualizerObject = GameObject::Create("Visualizer");
    auto& visualizer = visualizerObject.AddComponent<Kestrix::Visualizer>();
    visualizer.spawner = spawner;
    visualizer.gameController = controller;
    Assets& assets = Assets::Shared();
    visualizer.materials = {assets.HighlightMaterial(), assets.PieceMaterial(Side::White),
                            assets.PieceMaterial(Side::Black)};

    GameObject& inputObject = GameObject::Create("EventManager");
    auto& events = inputObject.AddComponent<EventManager>();

    GameObject& canvas = GameObject::Create("Canvas");
    Kestrix::GameUiController& ui = BuildTexts(canvas);

    controller.EventManager = events;
    controller.Spawner = spawner;
    controller.Visualizer = visualizer;
    controller.UiController = ui;
    GameObject& back = BuildBackButton(canvas);
    controller.backButton = back;
    BuildPlainGameUndo(controller, spawner, canvas, back);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    AddMoveSounds(controller);
    AddCameraControls(canvas);
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas);
}

}  // namespace Content
