#include "content/scenes/PlainGameScene.h"

namespace Content {

// The computer against itself (or a person), one computer move at most every 2 seconds; the
// game the custom-game panel filed, when there is one.
void BuildGame() {
    BuildGameScene(PlainGameSceneChoices(
        {.start = ::Assets::Project::Kestrix::MatchStart::FiledGame,
         .pacing = ::Assets::Project::Kestrix::ComputerPacing::PauseAfterMove}));
}

}  // namespace Content
