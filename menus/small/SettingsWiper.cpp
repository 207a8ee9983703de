#include "menus/small/SettingsWiper.h"

#include "platform/settings/PlayerPrefs.h"

void SettingsWiper::Start() {
    Platform::PlayerPrefs::DeleteAll();
}
