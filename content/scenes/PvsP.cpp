#include "content/scenes/PlainGameScene.h"

namespace Content {

// Two players of any kind; computer moves follow one another without a pause.
void BuildPvsP() {
    BuildGameScene(
        PlainGameSceneChoices({::Assets::Project::Kestrix::PlainStart::Standard, false}));
}

}  // namespace Content
