/*
 * Loads the "Game" scene by name when load is called.
 */
#include "menus/small/LoadGame.h"

#include "platform/scene/SceneManager.h"

namespace Menus {

void LoadGame::load() {
    Platform::SceneManager::LoadScene("Game");
}

}  // namespace Menus
