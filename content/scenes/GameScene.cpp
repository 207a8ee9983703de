#include "content/scenes/GameScene.h"

#include <memory>
#include <vector>

#include "content/Assets.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/GameBoards.h"
#include "content/scenes/GameComforts.h"
#include "content/scenes/GameSceneTexts.h"
#include "content/scenes/GameScreenShapes.h"
#include "content/scenes/LeaveGamePanel.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/TypedPositionMatch.h"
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
#include "presentation/animated/TypedPositionSpawner.h"

namespace Content {

namespace {

using Platform::GameObject;
namespace Kestrix = ::Assets::Project::Kestrix;

const PieceTemplates& TemplatesFor(PieceLook look) {
    return look == PieceLook::Characters ? AnimatedPieceTemplates() : PlainPieceTemplates();
}

// Far beyond each side's back rank, so every character of a side looks straight across the
// board at the other side.
void BuildViewpoints() {
    GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400.0f, 0.0f, 0.0f});
    GameObject::Create("blackviepoint").GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
}

// The match controller of the scene with the spawner and the highlight that serve it: the one
// place that knows which controller runs the scene. The animated match's own parts are kept for
// the wiring that follows once the undo button exists.
struct MatchParts {
    Kestrix::MatchController& controller;
    Platform::Component& spawner;
    Platform::Component& highlight;
    Kestrix::PlainMatch* plain = nullptr;
    Kestrix::AnimatedMatch* animated = nullptr;
    Kestrix::AnimatedMatchSpawner* animatedSpawner = nullptr;
};

template <class Highlight, class Spawner, class Match>
Highlight& AddHighlight(Spawner& spawner, Match& controller) {
    GameObject& object = GameObject::Create("Visualizer");
    auto& highlight = object.AddComponent<Highlight>();
    highlight.spawner = spawner;
    highlight.gameController = controller;
    Assets& assets = Assets::Shared();
    highlight.materials = {assets.HighlightMaterial(), assets.PieceMaterial(Side::White),
                           assets.PieceMaterial(Side::Black)};
    return highlight;
}

template <class Spawner, class Match>
Spawner& AddSpawner(const GameSceneChoices& choices, GameObject& pieces, Match& controller) {
    GameObject& object = GameObject::Create("Spawner");
    object.GetTransform().SetPosition(choices.spawner.position);
    auto& spawner = object.AddComponent<Spawner>();
    spawner.piecePrefabs = TemplatesFor(choices.look);
    spawner.Pieces = pieces;
    spawner.gc = controller;
    return spawner;
}

MatchParts AddMatch(const GameSceneChoices& choices, GameObject& pieces) {
    GameObject& object = GameObject::Create("GameController");
    struct Builder {
        const GameSceneChoices& choices;
        GameObject& object;
        GameObject& pieces;

        MatchParts operator()(const Kestrix::PlainMatchSettings& settings) const {
            auto& match = object.AddComponent<Kestrix::PlainMatch>();
            match.Settings = settings;
            auto& spawner = AddSpawner<Kestrix::Spawner>(choices, pieces, match);
            auto& highlight = AddHighlight<Kestrix::Visualizer>(spawner, match);
            return {match, spawner, highlight, &match, nullptr, nullptr};
        }
        MatchParts operator()(const Kestrix::AnimatedMatchSettings& settings) const {
            auto& match = object.AddComponent<Kestrix::AnimatedMatch>();
            match.Settings = settings;
            auto& spawner = AddSpawner<Kestrix::AnimatedMatchSpawner>(choices, pieces, match);
            spawner.walkSpeed = choices.spawner.walkSpeed;
            auto& highlight = AddHighlight<Kestrix::AnimatedMatchHighlight>(spawner, match);
            return {match, spawner, highlight, nullptr, &match, &spawner};
        }
        MatchParts operator()(const TypedPositionSettings& settings) const {
            auto& match = object.AddComponent<Kestrix::TypedPositionMatch>();
            match.playersFromStoredNames = settings.playersFromStoredNames;
            auto& spawner = AddSpawner<Kestrix::TypedPositionSpawner>(choices, pieces, match);
            spawner.walks = settings.playersFromStoredNames;
            auto& highlight = AddHighlight<Kestrix::TypedPositionHighlight>(spawner, match);
            return {match, spawner, highlight};
        }
    };
    return std::visit(Builder{choices, object, pieces}, choices.match);
}

Platform::Component& AddBoardInput(PieceLook look) {
    GameObject& object = GameObject::Create("EventManager");
    if (look == PieceLook::Characters)
        return object.AddComponent<Kestrix::AnimatedBoardInput>();
    return object.AddComponent<Kestrix::PlainBoardInput>();
}

Kestrix::GameTexts& AddTexts(PieceLook look, GameObject& canvas) {
    if (look == PieceLook::Characters) {
        auto& ui = canvas.AddComponent<Kestrix::GameUiController1>();
        ui.Wintext = BuildGameTexts(canvas, ui, "Wintext");
        return ui;
    }
    auto& ui = canvas.AddComponent<Kestrix::GameUiController>();
    ui.WinText = BuildGameTexts(canvas, ui, "WinText");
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

    Kestrix::MoveReadiness* flags = nullptr;
    if (characters)
        flags = &GameObject::Create("CurrentWrapper").AddComponent<Kestrix::MoveReadiness>();

    const MatchParts match = AddMatch(choices, pieces);
    Platform::Component& input = AddBoardInput(choices.look);
    GameObject& canvas = GameObject::Create("Canvas");
    Kestrix::GameTexts& texts = AddTexts(choices.look, canvas);
    GameObject* back = choices.undo ? &BuildUndoButton(canvas) : nullptr;

    if (match.animated != nullptr) {
        GameObject& managerObject = GameObject::Create("gamemanager");
        auto& manager = managerObject.AddComponent<AnimatedMatchSupport>();
        manager.gc = *match.animated;
        manager.spawner = *match.animatedSpawner;
        if (back != nullptr)
            manager.backbutton = *back;
    }

    Kestrix::MatchController& controller = match.controller;
    controller.boardInput = input;
    controller.pieceSpawner = match.spawner;
    controller.pieceHighlighter = match.highlight;
    controller.textController = texts;
    if (match.animated != nullptr && flags != nullptr)
        match.animated->readinessFlags = *flags;
    if (match.plain != nullptr && back != nullptr)
        match.plain->backButton = *back;

    if (back != nullptr)
        BuildGameUndo(*choices.undo, controller, match.spawner, canvas, *back, pieces);
    AddBoardMarkers(controller);
    AddGameRecordPanel(canvas, controller);
    AddPromotionPicker(canvas, controller);
    if (choices.moveSounds)
        AddMoveSounds(controller);
    AddCameraControls(canvas);
    AddLeaveGamePanel(canvas);
    AddGameScreenShapes(canvas, TemplatesFor(choices.look));
}

}  // namespace Content
