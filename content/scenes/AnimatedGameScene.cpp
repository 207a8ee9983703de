#include "content/scenes/AnimatedGameScene.h"

#include "content/scenes/GameScene.h"

namespace Content {

namespace {

namespace Kestrix = ::Assets::Project::Kestrix;

// How fast the characters walk a move, in world units a second.
constexpr float kWalkSpeedWithPerson = 3.5f;
constexpr float kWalkSpeedComputers = 5.0f;

GameSceneChoices AnimatedGameSceneChoices(Kestrix::ComputerWaitsOn computerWaitsOn,
                                          float walkSpeed) {
    GameSceneChoices choices;
    choices.look = PieceLook::Characters;
    choices.match.pacing = Kestrix::ComputerPacing::WaitForReadiness;
    choices.match.computerWaitsOn = computerWaitsOn;
    choices.match.characters = true;
    choices.match.logName = "GameController1";
    choices.match.personTurnLog = "Assets.Project.Kestrix.Human1";
    choices.match.computerTurnLog = "Assets.Project.Kestrix.Bot1";
    choices.boards = BoardChoice::StoredOnly;
    choices.camera = kCharactersCamera;
    // Behind White's back rank, so `distance` grows with how far down the board a move goes.
    choices.spawner = {{20.0f, 0.0f, 0.0f}, true, walkSpeed};
    choices.highlight = HighlightKind::OutlinedPersonsMoves;
    choices.matchSupport = true;
    choices.undo = kCharactersUndo;
    return choices;
}

}  // namespace

void BuildPvsPFinalAnim() {
    // A person follows each walk, so the characters walk slower than between computers.
    BuildGameScene(
        AnimatedGameSceneChoices(Kestrix::ComputerWaitsOn::PersonsMove, kWalkSpeedWithPerson));
}

void BuildBvsBFinalAnim() {
    BuildGameScene(AnimatedGameSceneChoices(Kestrix::ComputerWaitsOn::OtherComputersMove,
                                            kWalkSpeedComputers));
}

}  // namespace Content
