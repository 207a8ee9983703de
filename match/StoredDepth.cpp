/*
 * Turns a stored setting into a depth the search can use by trying three cases in turn: no key, a
 * non-empty text, then an integer to clamp. Whichever path is taken, the result lies in
 * kMinDepth..kMaxDepth, and usedByComputer decides only what is logged, not what is returned.
 */
#include "match/StoredDepth.h"

#include <algorithm>

#include "match/StoredKeys.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

using Platform::PlayerPrefs;

int ReadStoredDepth(const StoredKeys::IntSetting& setting, bool usedByComputer) {
    // Read through the store itself: a text stored under an integer key is told apart here.
    const std::string key = setting.Key();
    if (!PlayerPrefs::HasKey(key)) {
        if (usedByComputer)
            Platform::Log::Write("No stored " + key + "; searching at depth " +
                                 std::to_string(kMinDepth));
        return kMinDepth;
    }
    const std::string text = PlayerPrefs::GetString(key);
    if (!text.empty()) {
        // A text: no number to search with.
        if (usedByComputer)
            Platform::Log::Warning("Stored " + key + " \"" + text +
                                   "\" is no search depth; searching at depth " +
                                   std::to_string(kMinDepth));
        return kMinDepth;
    }
    const int stored = PlayerPrefs::GetInt(key);
    // A stored 14 becomes 10, and the 0 kept for a person's side becomes 1; depth then differs
    // from stored, which is what the warning test below looks for.
    const int depth = std::clamp(stored, kMinDepth, kMaxDepth);
    if (depth != stored && usedByComputer)
        Platform::Log::Warning("Stored " + key + " " + std::to_string(stored) + " is outside " +
                               std::to_string(kMinDepth) + ".." + std::to_string(kMaxDepth) +
                               "; searching at depth " + std::to_string(depth));
    return depth;
}

}  // namespace Assets::Project::Kestrix
