/*
 * Ties each scene's name and build index to the function that builds it, and gives the plain game
 * scenes a preparation step. Registering builds nothing: the scene manager receives small lambdas,
 * and a scene's objects are made when its lambda is called.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/CharacterLineup.h"
#include "content/scenes/MainMenu.h"
#include "content/scenes/PlainGameScene.h"
#include "content/scenes/PvsPAnimScene.h"
#include "content/scenes/ReviewScene.h"
#include "content/scenes/ScenePreparations.h"
#include "content/scenes/Showcase.h"
#include "content/scenes/menu/StylesPreview.h"
#include "platform/scene/SceneManager.h"

namespace Content {

void RegisterScenes() {
    Platform::SceneManager::Register(kMainMenuSceneName, kMainMenuBuildIndex,
                                     [] { BuildMainMenu(); });
    Platform::SceneManager::Register(kPvsPSceneName, kPvsPBuildIndex, [] { BuildPvsP(); });
    Platform::SceneManager::Register(kPvsPFinalAnimSceneName, kPvsPFinalAnimBuildIndex,
                                     [] { BuildPvsPFinalAnim(); });
    Platform::SceneManager::Register(kBvsBFinalAnimSceneName, kBvsBFinalAnimBuildIndex,
                                     [] { BuildBvsBFinalAnim(); });
    Platform::SceneManager::Register(kGameSceneName, kGameBuildIndex, [] { BuildGame(); });
    Platform::SceneManager::Register(kPracticesSceneName, kPracticesBuildIndex,
                                     [] { BuildPractices(); });
    Platform::SceneManager::Register(kPvsPAnimSceneName, kPvsPAnimBuildIndex,
                                     [] { BuildPvsPAnim(); });
    // These three scenes share one preparation, which makes the board and pieces they show. A
    // scene is matched by its name, so the constants must be the ones registered above.
    for (const char* plain : {kPvsPSceneName, kGameSceneName, kPracticesSceneName})
        Platform::SceneManager::SetPreparation(plain, PreparePlainGameScene);
    // BuildShowcase can take options; the lambda passes none, so the scene opens with the default
    // ones.
    Platform::SceneManager::Register(kShowcaseSceneName, kShowcaseBuildIndex,
                                     [] { BuildShowcase(); });
    Platform::SceneManager::Register(kCharacterLineupSceneName, kCharacterLineupBuildIndex,
                                     [] { BuildCharacterLineup(); });
    // These two pass -1 where the others pass a build index constant, so their names are what
    // tells them apart.
    Platform::SceneManager::Register(kStylesPreviewSceneName, -1, [] { BuildStylesPreview(); });
    Platform::SceneManager::Register(kReviewSceneName, -1, [] { BuildReview(); });
}

}  // namespace Content
