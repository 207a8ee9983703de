/*
 * Stores six player preferences for a human White against a bot Black at depth 4, replacing
 * whatever those keys held before.
 */
#include "presentation/automation/DefaultMatch.h"

#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

void StoreDefaultMatchSettings() {
    using Platform::PlayerPrefs;
    PlayerPrefs::SetString("WhiteChoice", "Human");
    PlayerPrefs::SetString("WhitePlayer", "White");
    PlayerPrefs::SetString("BlackChoice", "Bot");
    PlayerPrefs::SetString("BlackPlayer", "Black");
    PlayerPrefs::SetInt("BlackDepth1", 4);
    PlayerPrefs::SetString("undomade", "pvsb");
}

}  // namespace Assets::Project::Kestrix
