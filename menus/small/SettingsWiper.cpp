/*
 * Clears all of PlayerPrefs at start, without asking first.
 */
#include "menus/small/SettingsWiper.h"

#include "platform/settings/PlayerPrefs.h"

namespace Menus {

void SettingsWiper::Start() {
    Platform::PlayerPrefs::DeleteAll();
}

}  // namespace Menus
