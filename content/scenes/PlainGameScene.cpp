#include "content/scenes/PlainGameScene.h"

#include <string>

#include "content/Assets.h"
#include "content/scenes/GameActions.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameSceneTexts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/PlainGameUndo.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"
#include "presentation/PlainBoardInput.h"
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

}  // namespace

void BuildPlainGameScene(const Kestrix::MatchSettings& settings) {
    BuildCameraAndLight();
    BuildGameBoards();
    AddBackgroundMusic();
    GameObject& pieces = GameObject::Create("Pieces");

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::MatchController>();
    controller.Settings = settings;
    // The plain scenes' computers say they are one, and log the move they return.
    controller.Settings.computerVoice = {" (Bot) is calculating.", true};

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
    auto& events = inputObject.AddComponent<Kestrix::PlainBoardInput>();

    GameObject& canvas = GameObject::Create("Canvas");
    auto& ui = canvas.AddComponent<Kestrix::GameUiController>();
    ui.WinText = BuildGameTexts(canvas, ui, "WinText");

    controller.boardInput = events;
    controller.pieceSpawner = spawner;
    controller.pieceHighlighter = visualizer;
    controller.textController = ui;
    GameObject& back = BuildUndoButton(canvas);
    controller.backButton = back;
    BuildPlainGameUndo(controller, spawner, canvas, back);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    AddMoveSounds(controller);
    AddCameraControls(canvas);
    AddGameActions(canvas, controller, *ui.SearchInfoText.Get());
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas, PlainPieceTemplates());
}

}  // namespace Content
