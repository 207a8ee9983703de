/*
 * Hands the scene name to the scene manager on load.
 */
#include "menus/small/LoadGame.h"

#include "platform/scene/SceneManager.h"

void LoadGame::load() {
    Platform::SceneManager::LoadScene("Game");
}
