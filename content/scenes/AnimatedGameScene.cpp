#include "content/scenes/AnimatedGameScene.h"

#include <string>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/AnimatedGameUndo.h"
#include "content/scenes/GameActions.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameSceneTexts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/MatchController.h"
#include "match/StoredKeys.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/CharacterHighlight.h"
#include "presentation/animated/MoveReadiness.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;
namespace Kestrix = ::Assets::Project::Kestrix;

// How fast the characters walk a move, in world units a second.
constexpr float kWalkSpeedWithPerson = 3.5f;
constexpr float kWalkSpeedComputers = 5.0f;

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
    const int boardNo = Keys::BoardNumber.Get();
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

}  // namespace

void BuildAnimatedGameScene(const std::vector<std::shared_ptr<GameObject>>& templates,
                            const AnimatedSceneChoices& choices) {
    BuildCameraAndLight();
    BuildViewpoints();
    BuildBoard();
    GameObject& pieces = GameObject::Create("Pieces");

    GameObject& current = GameObject::Create("CurrentWrapper");
    auto& flags = current.AddComponent<Kestrix::MoveReadiness>();

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::MatchController>();
    controller.Settings = choices.match;
    controller.Settings.pacing = Kestrix::ComputerPacing::WaitForReadiness;
    controller.Settings.characters = true;
    controller.Settings.logName = "GameController1";
    controller.Settings.personTurnLog = "Assets.Project.Kestrix.Human1";
    controller.Settings.computerTurnLog = "Assets.Project.Kestrix.Bot1";

    // Behind White's back rank, so `distance` grows with how far down the board a move goes.
    GameObject& spawnerObject = GameObject::Create("Spawner");
    spawnerObject.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    auto& spawner = spawnerObject.AddComponent<Kestrix::AnimatedMatchSpawner>();
    spawner.piecePrefabs = templates;
    spawner.Pieces = pieces;
    spawner.gc = controller;
    spawner.walks = true;
    spawner.walkSpeed = choices.walkSpeed;

    GameObject& visualizerObject = GameObject::Create("Visualizer");
    auto& visualizer = visualizerObject.AddComponent<Kestrix::AnimatedMatchHighlight>();
    visualizer.spawner = spawner;
    visualizer.gameController = controller;
    Assets& assets = Assets::Shared();
    visualizer.materials = {assets.HighlightMaterial(), assets.PieceMaterial(Side::White),
                            assets.PieceMaterial(Side::Black)};

    GameObject& inputObject = GameObject::Create("EventManager");
    auto& events = inputObject.AddComponent<Kestrix::AnimatedBoardInput>();

    GameObject& canvas = GameObject::Create("Canvas");
    auto& ui = canvas.AddComponent<Kestrix::GameUiController1>();
    ui.Wintext = BuildGameTexts(canvas, ui, "Wintext");
    GameObject& back = BuildUndoButton(canvas);

    GameObject& managerObject = GameObject::Create("gamemanager");
    auto& manager = managerObject.AddComponent<AnimatedMatchSupport>();
    manager.gc = controller;
    manager.spawner = spawner;
    manager.backbutton = back;

    controller.boardInput = events;
    controller.pieceSpawner = spawner;
    controller.pieceHighlighter = visualizer;
    controller.textController = ui;
    controller.readinessFlags = flags;

    AddCameraControls(canvas);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    BuildAnimatedGameUndo(controller, spawner, canvas, back, pieces);
    AddGameActions(canvas, controller, *ui.SearchInfoText.Get());
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas, templates);
}

void BuildPvsPFinalAnim() {
    // A person follows each walk, so the characters walk slower than between computers.
    BuildAnimatedGameScene(
        AnimatedPieceTemplates(),
        {{.computerWaitsOn = Kestrix::ComputerWaitsOn::PersonsMove}, kWalkSpeedWithPerson});
}

void BuildBvsBFinalAnim() {
    BuildAnimatedGameScene(
        AnimatedPieceTemplates(),
        {{.computerWaitsOn = Kestrix::ComputerWaitsOn::OtherComputersMove}, kWalkSpeedComputers});
}

}  // namespace Content
