#include "content/scenes/PvsPAnimScene.h"

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/GameScene.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;

void BuildPvsPAnim() {
    // Built under the name of the scene made for named players, the players are the stored ones
    // and the characters walk their moves.
    const bool namedPlayersScene =
        Platform::SceneManager::GetActiveScene().Name() == kPvsPFinalAnimSceneName;
    GameSceneChoices choices;
    choices.look = PieceLook::Characters;
    Kestrix::MatchSettings& match = choices.match;
    match.start = Kestrix::MatchStart::TypedPosition;
    match.players = namedPlayersScene ? Kestrix::MatchPlayers::PanelWithStoredNames
                                      : Kestrix::MatchPlayers::PanelAsColours;
    match.pacing = Kestrix::ComputerPacing::DistancePauses;
    match.characters = true;
    match.logName = "BvsBGamecontroll";
    match.personTurnLog = "Assets.Project.Kestrix.Human2";
    match.computerTurnLog = "Assets.Project.Kestrix.Bot2";
    choices.boards = BoardChoice::AllSwitchable;
    choices.camera = kCharactersCamera;
    // Over the board's centre: a move's `distance` runs from about 3 (the four middle squares) to
    // about 20 (a corner), so the pause after it is 5 to 20 seconds.
    choices.spawner.position = {0.0f, 1.0f, 0.0f};
    choices.spawner.walks = namedPlayersScene;
    choices.highlight = HighlightKind::EveryMove;
    choices.music = true;
    BuildGameScene(choices);
}

}  // namespace Content
