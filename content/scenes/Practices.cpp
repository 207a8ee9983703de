#include "content/scenes/PlainGameScene.h"

namespace Content {

// A practice position from the stored settings ("Boardno").
void BuildPractices() {
    BuildGameScene(
        PlainGameSceneChoices({::Assets::Project::Kestrix::PlainStart::StoredPractice, true}));
}

}  // namespace Content
