/*
 * Assembles a whole game scene from a set of choices. BuildGameScene first makes the surroundings
 * and the match controller, then the spawner, highlight, input and texts that refer to it or that
 * it refers to. Once these exist, they are assigned to the controller, and the undo, markers,
 * record, clocks and other controls are added on top. The templates above it let plain pieces and
 * characters share the same wiring although their component types differ. Several steps use
 * objects made by earlier ones, so the order matters.
 */
#include "content/scenes/GameScene.h"

#include <memory>
#include <vector>

#include "content/Assets.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/GameActions.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/GameClocks.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameReviewControls.h"
#include "content/scenes/GameSceneTexts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"
#include "presentation/PlainBoardInput.h"
#include "presentation/Spawner.h"
#include "presentation/Visualizer.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/CharacterHighlight.h"
#include "presentation/animated/MoveReadiness.h"

namespace Content {

namespace {

using Platform::GameObject;
namespace Kestrix = ::Assets::Project::Kestrix;

// Both the spawner and the screen shapes take their templates from here, so they agree on the look
// of the pieces.
const PieceTemplates& TemplatesFor(PieceLook look) {
    return look == PieceLook::Characters ? AnimatedPieceTemplates() : PlainPieceTemplates();
}

// Far beyond each side's back rank, so every character of a side looks straight across the
// board at the other side.
void BuildViewpoints() {
    GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400.0f, 0.0f, 0.0f});
    GameObject::Create("blackviepoint").GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
}

// Works for any highlight type that has the fields spawner, gameController and materials. The
// result is returned as a plain Component so that the different types fit the same pointer in
// BuildGameScene.
template <class Highlight, class Spawner>
Platform::Component& AddHighlight(Spawner& spawner, Kestrix::MatchController& controller) {
    GameObject& object = GameObject::Create("Visualizer");
    auto& highlight = object.AddComponent<Highlight>();
    highlight.spawner = spawner;
    highlight.gameController = controller;
    Assets& assets = Assets::Shared();
    // Filled by position: the highlight material first, then White's, then Black's. Swapping
    // entries would still compile.
    highlight.materials = {assets.HighlightMaterial(), assets.PieceMaterial(Side::White),
                           assets.PieceMaterial(Side::Black)};
    return highlight;
}

// Sets what both spawner types have in common. The walking fields exist for the character spawner
// and are set by the caller, which is why the concrete type is returned.
template <class Spawner>
Spawner& AddSpawner(const GameSceneChoices& choices, GameObject& pieces,
                    Kestrix::MatchController& controller) {
    GameObject& object = GameObject::Create("Spawner");
    object.GetTransform().SetPosition(choices.spawner.position);
    auto& spawner = object.AddComponent<Spawner>();
    spawner.piecePrefabs = TemplatesFor(choices.look);
    spawner.Pieces = pieces;
    spawner.match = controller;
    return spawner;
}

// Any kind other than EveryMove ends in the outlined highlight, including PieceMaterials, which is
// the default of GameSceneChoices. A character scene that leaves the field alone therefore still
// gets a character highlight.
Platform::Component& AddCharacterHighlight(HighlightKind kind,
                                           Kestrix::AnimatedMatchSpawner& spawner,
                                           Kestrix::MatchController& controller) {
    if (kind == HighlightKind::EveryMove)
        return AddHighlight<Kestrix::TypedPositionHighlight>(spawner, controller);
    return AddHighlight<Kestrix::AnimatedMatchHighlight>(spawner, controller);
}

Platform::Component& AddBoardInput(PieceLook look) {
    GameObject& object = GameObject::Create("EventManager");
    if (look == PieceLook::Characters)
        return object.AddComponent<Kestrix::AnimatedBoardInput>();
    return object.AddComponent<Kestrix::PlainBoardInput>();
}

// The controller component lives on the canvas itself. BuildGameTexts fills in its other fields,
// while the result text comes back as a return value and is stored here.
Kestrix::GameUiController& AddTexts(PieceLook look, GameObject& canvas) {
    auto& ui = canvas.AddComponent<Kestrix::GameUiController>();
    ui.resultText =
        BuildGameTexts(canvas, ui, look == PieceLook::Characters ? "Wintext" : "WinText");
    return ui;
}

}  // namespace

void BuildGameScene(const GameSceneChoices& choices) {
    const bool characters = choices.look == PieceLook::Characters;
    BuildCameraAndLight(choices.camera);
    if (characters)
        BuildViewpoints();
    if (choices.boards == BoardChoice::AllSwitchable)
        BuildGameBoards();
    else
        BuildStoredBoard();
    if (choices.music)
        AddBackgroundMusic();
    GameObject& pieces = GameObject::Create("Pieces");

    // Stays null for plain pieces, and the wiring further down tests for that.
    Kestrix::MoveReadiness* flags = nullptr;
    if (characters)
        flags = &GameObject::Create("CurrentWrapper").AddComponent<Kestrix::MoveReadiness>();

    GameObject& controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject.AddComponent<Kestrix::MatchController>();
    controller.Settings = choices.match;
    // The base pointers let both branches feed the same controller fields. The typed
    // characterSpawner is kept as well, because the match support needs the concrete type; it
    // stays null for plain pieces.
    Platform::Component* spawner = nullptr;
    Platform::Component* highlight = nullptr;
    Kestrix::AnimatedMatchSpawner* characterSpawner = nullptr;
    if (characters) {
        characterSpawner = &AddSpawner<Kestrix::AnimatedMatchSpawner>(choices, pieces, controller);
        characterSpawner->walks = choices.spawner.walks;
        characterSpawner->walkSpeed = choices.spawner.walkSpeed;
        spawner = characterSpawner;
        highlight = &AddCharacterHighlight(choices.highlight, *characterSpawner, controller);
    } else {
        auto& pieceSpawner = AddSpawner<Kestrix::Spawner>(choices, pieces, controller);
        spawner = &pieceSpawner;
        highlight = &AddHighlight<Kestrix::Visualizer>(pieceSpawner, controller);
    }
    Platform::Component& input = AddBoardInput(choices.look);
    GameObject& canvas = GameObject::Create("Canvas");
    Kestrix::GameUiController& texts = AddTexts(choices.look, canvas);
    // Non-null exactly when choices.undo holds a value, so the later checks of back also guard the
    // reads of choices.undo.
    GameObject* back = choices.undo ? &BuildUndoButton(canvas) : nullptr;

    // With plain pieces the matchSupport choice has no effect, as there is no character spawner to
    // hand over.
    if (choices.matchSupport && characterSpawner != nullptr) {
        GameObject& managerObject = GameObject::Create("gamemanager");
        auto& manager = managerObject.AddComponent<Kestrix::AnimatedMatchSupport>();
        manager.match = controller;
        manager.spawner = *characterSpawner;
        if (back != nullptr)
            manager.undoButton = *back;
    }

    // The scene's parts the match drives.
    controller.boardInput = input;
    controller.pieceSpawner = *spawner;
    controller.pieceHighlighter = *highlight;
    controller.textController = texts;
    // A character scene with another pacing still has its readiness object, but the controller is
    // not given it here.
    if (flags != nullptr && choices.match.pacing == Kestrix::ComputerPacing::WaitForReadiness)
        controller.readinessFlags = *flags;
    // The controller receives the button just for an undo meant for a person; otherwise the button
    // is still built and passed to BuildGameUndo.
    if (back != nullptr && choices.undo->onlyForAPerson)
        controller.backButton = *back;

    // Has to come before AddGameRecordPanel, which looks up the take-back button by object name
    // while it is being built.
    if (back != nullptr)
        BuildGameUndo(*choices.undo, controller, *spawner, canvas, *back, pieces);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddMoveHint(canvas, controller);
    AddGameClocks(canvas, controller);
    AddPromotionPicker(canvas, controller);
    if (choices.moveSounds)
        AddMoveSounds(controller);
    AddCameraControls(canvas);
    // Relies on AddTexts having run, since that is where searchReportText gets its value.
    AddGameActions(canvas, controller, *texts.searchReportText.Get());
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas, TemplatesFor(choices.look));
}

}  // namespace Content
