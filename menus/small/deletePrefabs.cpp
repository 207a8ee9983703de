/*
 * Clears the whole preference store, sparing no key.
 */
#include "menus/small/deletePrefabs.h"

#include "platform/settings/PlayerPrefs.h"

void deletePrefabs::Start() {
    Platform::PlayerPrefs::DeleteAll();
}
