#include "content/scenes/Scenes.h"

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/CharacterLineup.h"
#include "content/scenes/MainMenuPlaceholder.h"
#include "content/scenes/PlainGameScene.h"
#include "content/scenes/Showcase.h"
#include "platform/scene/SceneManager.h"

namespace Content {

void RegisterScenes() {
    Platform::SceneManager::Register(kMainMenuSceneName, kMainMenuBuildIndex,
                                     [] { BuildMainMenuPlaceholder(); });
    Platform::SceneManager::Register(kPvsPSceneName, kPvsPBuildIndex, [] { BuildPvsP(); });
    Platform::SceneManager::Register(kPvsPFinalAnimSceneName, kPvsPFinalAnimBuildIndex,
                                     [] { BuildPvsPFinalAnim(); });
    Platform::SceneManager::Register(kBvsBFinalAnimSceneName, kBvsBFinalAnimBuildIndex,
                                     [] { BuildBvsBFinalAnim(); });
    Platform::SceneManager::Register(kGameSceneName, kGameBuildIndex, [] { BuildGame(); });
    Platform::SceneManager::Register(kPracticesSceneName, kPracticesBuildIndex,
                                     [] { BuildPractices(); });
    Platform::SceneManager::Register(kShowcaseSceneName, kShowcaseBuildIndex,
                                     [] { BuildShowcase(); });
    Platform::SceneManager::Register(kCharacterLineupSceneName, kCharacterLineupBuildIndex,
                                     [] { BuildCharacterLineup(); });
}

}  // namespace Content
