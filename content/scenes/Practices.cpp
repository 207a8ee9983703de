#include "content/scenes/PlainGameScene.h"

namespace Content {

// A practice position from the stored settings ("Boardno").
void BuildPractices() {
    BuildGameScene(PlainGameSceneChoices(
        {.start = ::Assets::Project::Kestrix::MatchStart::StoredPractice,
         .pacing = ::Assets::Project::Kestrix::ComputerPacing::PauseAfterMove}));
}

}  // namespace Content
