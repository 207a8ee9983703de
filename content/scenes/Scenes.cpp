#include "content/scenes/Scenes.h"

#include "content/scenes/Showcase.h"
#include "platform/scene/SceneManager.h"

namespace Content {

void RegisterScenes() {
    Platform::SceneManager::Register(kShowcaseSceneName, kShowcaseBuildIndex,
                                     [] { BuildShowcase(); });
}

}  // namespace Content
