#include "content/scenes/PlainGameScene.h"

namespace Content {

// Two players of any kind; computer moves follow one another without a pause.
void BuildPvsP() {
    BuildGameScene(
        PlainGameSceneChoices({.start = ::Assets::Project::Kestrix::MatchStart::Standard}));
}

}  // namespace Content
