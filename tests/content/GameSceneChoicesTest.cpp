/*
 * Builds four game scenes in turn and checks by object name that each holds what its own choices
 * add and lacks what belongs to another scene's choices. A table pairs each build function with
 * its two name lists, and one loop builds a scene under a headless backend of its own before
 * looking the names up. The data directory and the preferences outlive a single pass, so they are
 * switched to a temporary directory before the first build and switched away again after the last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/PlainGameScene.h"
#include "content/scenes/PvsPAnimScene.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/settings/PlayerPrefs.h"

namespace {

// What each game scene holds beside what they all share: the objects its choices add (by name,
// at the root or on "Canvas") and those another scene's choices add that it must not have.
struct SceneObjects {
    const char* scene;
    std::function<void()> build;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

bool Holds(const std::string& name) {
    if (Platform::GameObject::Find(name) != nullptr)
        return true;
    const Platform::GameObject* canvas = Platform::GameObject::Find("Canvas");
    return canvas != nullptr && canvas->GetTransform().Find(name) != nullptr;
}

TEST(GameSceneChoices, EachSceneHoldsTheObjectsOfItsChoicesAndNoneOfTheOthers) {
    const std::vector<std::string> plain{"Board 1", "setBoard",  "BGSound",  "MoveSounds",
                                         "undo",    "AdManager", "clickadd", "backButton"};
    // Names are told apart in full: "Board" is required here while PvsP must lack it and hold
    // "Board 1", so a lookup by prefix would break the test.
    const std::vector<std::string> characters{"Board",         "CurrentWrapper", "whileviewpoint",
                                              "blackviepoint", "gamemanager",    "undo1",
                                              "admanager1",    "clockaddss",     "backButton"};
    const std::vector<SceneObjects> scenes{
        {"PvsP",
         Content::BuildPvsP,
         plain,
         {"CurrentWrapper", "whileviewpoint", "gamemanager", "undo1", "admanager1", "Board"}},
        {"PvsPFinalAnim",
         Content::BuildPvsPFinalAnim,
         characters,
         {"setBoard", "Board 1", "BGSound", "MoveSounds", "undo", "AdManager", "clickadd"}},
        {"BvsBFinalAnim",
         Content::BuildBvsBFinalAnim,
         characters,
         {"setBoard", "BGSound", "MoveSounds", "undo"}},
        {"PvsPAnim",
         Content::BuildPvsPAnim,
         {"Board 1", "setBoard", "BGSound", "CurrentWrapper", "whileviewpoint", "blackviepoint"},
         {"Board", "MoveSounds", "undo", "undo1", "AdManager", "admanager1", "gamemanager",
          "backButton"}},
    };

    std::random_device seed;
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("kestrix-scene-choices-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    // Reloading must follow the switch of directory, so that the builds do not run on preferences
    // read earlier from elsewhere.
    Platform::PlayerPrefs::Reload();
    for (const SceneObjects& scene : scenes) {
        // Built without a frame: no match starts, so no search runs.
        Platform::HeadlessBackend backend;
        // The absent lists count on nothing surviving from the pass before: PvsP holds "setBoard",
        // which the next scene must lack.
        scene.build();
        for (const std::string& name : scene.present)
            EXPECT_TRUE(Holds(name)) << scene.scene << " lacks " << name;
        for (const std::string& name : scene.absent)
            EXPECT_FALSE(Holds(name)) << scene.scene << " holds " << name;
    }
    Platform::Application::SetDataDir("");
    Platform::PlayerPrefs::Reload();
    std::error_code ignored;
    // The error_code overload reports a failed deletion instead of throwing, so leftovers on disk
    // cannot fail the test.
    std::filesystem::remove_all(dataDir, ignored);
}

}  // namespace
