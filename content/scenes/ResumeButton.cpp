/*
 * Loads the saved game once, when the button is to be added, and gives the main screen a button
 * only if there is one. A click writes the game's players, depths and undo mode to the stored
 * preferences, leaves the game as a resume request and loads its scene.
 */
#include "content/scenes/ResumeButton.h"

#include "content/scenes/MainMenuWidgets.h"
#include "match/SavedGame.h"
#include "match/StoredKeys.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace Kestrix = ::Assets::Project::Kestrix;
using namespace MenuWidgets;

void AddResumeButton(Platform::GameObject& mainScreen) {
    const auto saved = Kestrix::SavedGameFile::Load();
    if (!saved)
        return;
    // The click comes after this function has returned, so the lambda holds its own copy of the
    // game.
    const Kestrix::SavedGame game = *saved;
    AddButton(
        mainScreen, "ResumeGame", "Resume game", At({390.0f, -378.0f}, {720.0f, kControlHeight}),
        [game] {
            // The players as the game had them; the scene's controller reads them as always.
            Platform::PlayerPrefs::SetMany(
                {{Keys::WhiteChoice.Key(), game.whiteChoice},
                 {Keys::BlackChoice.Key(), game.blackChoice},
                 {Keys::WhiteMatchDepth.Key(), std::to_string(game.whiteDepth)},
                 {Keys::BlackMatchDepth.Key(), std::to_string(game.blackDepth)},
                 {Keys::WhitePlayerName.Key(), game.whitePlayer},
                 {Keys::BlackPlayerName.Key(), game.blackPlayer},
                 {Keys::UndoMode.Key(), game.undomade}});
            // Set before the scene is loaded, like the preferences, so both are there when it is
            // built.
            Kestrix::ResumeRequest::Set(game);
            Platform::SceneManager::LoadScene(game.scene);
        },
        kStartColour);
}

}  // namespace Content
