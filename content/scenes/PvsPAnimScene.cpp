#include "content/scenes/PvsPAnimScene.h"

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/GameScene.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Content {

void BuildPvsPAnim() {
    GameSceneChoices choices;
    choices.look = PieceLook::Characters;
    // Built under the name of the scene made for named players, the players are the stored ones
    // and the characters walk their moves.
    choices.match = TypedPositionSettings{Platform::SceneManager::GetActiveScene().Name() ==
                                          kPvsPFinalAnimSceneName};
    choices.boards = BoardChoice::AllSwitchable;
    choices.camera = kCharactersCamera;
    // Over the board's centre: a move's `distance` runs from about 3 (the four middle squares) to
    // about 20 (a corner), so the pause after it is 5 to 20 seconds.
    choices.spawner.position = {0.0f, 1.0f, 0.0f};
    choices.music = true;
    BuildGameScene(choices);
}

}  // namespace Content
