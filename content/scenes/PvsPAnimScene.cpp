#include "content/scenes/PvsPAnimScene.h"

#include <string>

#include "content/Assets.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/GameActions.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameSceneTexts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/CharacterHighlight.h"
#include "presentation/animated/MoveReadiness.h"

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
    // From White's side and fairly low, so the characters are seen from the side.
    camera.GetTransform().SetPosition({36.0f, 34.0f, 0.0f});
    camera.GetTransform().LookAt({1.5f, 0.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));
}

// Far beyond each side's back rank: the characters of a side look across the board.
void BuildViewpoints() {
    GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400.0f, 0.0f, 0.0f});
    GameObject::Create("blackviepoint").GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
}

}  // namespace

void BuildPvsPAnim() {
    BuildCameraAndLight();
    BuildViewpoints();
    BuildGameBoards();
    AddBackgroundMusic();
    GameObject& pieces = GameObject::Create("Pieces");

    GameObject& current = GameObject::Create("CurrentWrapper");
    current.AddComponent<Kestrix::MoveReadiness>();

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::MatchController>();
    // Built under the name of the scene made for named players, the players are the stored ones
    // and the characters walk their moves.
    const bool namedPlayersScene =
        Platform::SceneManager::GetActiveScene().Name() == kPvsPFinalAnimSceneName;
    Kestrix::MatchSettings& match = controller.Settings;
    match.start = Kestrix::MatchStart::TypedPosition;
    match.players = namedPlayersScene ? Kestrix::MatchPlayers::PanelWithStoredNames
                                      : Kestrix::MatchPlayers::PanelAsColours;
    match.pacing = Kestrix::ComputerPacing::DistancePauses;
    match.characters = true;
    match.logName = "BvsBGamecontroll";
    match.personTurnLog = "Assets.Project.Kestrix.Human2";
    match.computerTurnLog = "Assets.Project.Kestrix.Bot2";

    // Over the board's centre: a move's `distance` runs from about 3 (the four middle squares) to
    // about 20 (a corner), so the pause after it is 5 to 20 seconds.
    GameObject& spawnerObject = GameObject::Create("Spawner");
    spawnerObject.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& spawner = spawnerObject.AddComponent<Kestrix::AnimatedMatchSpawner>();
    spawner.piecePrefabs = AnimatedPieceTemplates();
    spawner.Pieces = pieces;
    spawner.gc = controller;
    spawner.walks = namedPlayersScene;

    GameObject& visualizerObject = GameObject::Create("Visualizer");
    auto& visualizer = visualizerObject.AddComponent<Kestrix::TypedPositionHighlight>();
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

    controller.boardInput = events;
    controller.pieceSpawner = spawner;
    controller.pieceHighlighter = visualizer;
    controller.textController = ui;
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    AddCameraControls(canvas);
    AddGameActions(canvas, controller, *ui.SearchInfoText.Get());
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas, AnimatedPieceTemplates());
}

}  // namespace Content
