/*
 * Gives the program static access to one SettingsStore, opened on first use and guarded by one
 * mutex. Reads go straight to the store, while changes pass through Written, which turns a failed
 * write into a log line and a message for the player. Values held for a scene live in the store;
 * the scene's name is kept here and decides when they are released.
 */
#include "platform/settings/PlayerPrefs.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/SaveProblemLine.h"

namespace Platform {

namespace {
// Guards the store and the scene name. It is not recursive: Locked and Written expect it held, and
// a listener that the store runs after a write must not call back into PlayerPrefs.
std::mutex mutex;
std::unique_ptr<SettingsStore> store;
std::string holdScene;  // the scene the held values are for ("" none)

SettingsStore& Locked() {
    if (!store)
        store = std::make_unique<SettingsStore>(
            (std::filesystem::path(Application::DataDir()) / "settings.txt").string());
    return *store;
}

// A change that could not be written stays in memory for the rest of the run (the file keeps
// what it had): the game goes on, the log says why and the player sees one short line.
template <class Change>
void Written(Change&& change) {
    // Relies on the store changing its memory before it writes, so the new value is readable even
    // when the write throws. Other exceptions pass through.
    try {
        change(Locked());
    } catch (const StoreWriteError& e) {
        Log::Warning(std::string("Settings not saved (kept for this run): ") + e.what());
        SaveProblemLine::Report(e.ShortText());
    }
}
}  // namespace

// The lock covers just the opening. Calls through the returned reference run outside it, and
// Reload destroys the object behind it.
SettingsStore& PlayerPrefs::Store() {
    const std::lock_guard lock(mutex);
    return Locked();
}

void PlayerPrefs::Reload() {
    const std::lock_guard lock(mutex);
    store.reset();
    holdScene.clear();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex);
    Written([&](SettingsStore& s) { s.SetString(key, value); });
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const std::lock_guard lock(mutex);
    return Locked().GetString(key, fallback);
}
void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    const std::lock_guard lock(mutex);
    Written([&](SettingsStore& s) { s.SetInt(key, value); });
}
std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t fallback) {
    const std::lock_guard lock(mutex);
    return Locked().GetInt(key, fallback);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    return Locked().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    Written([&](SettingsStore& s) { s.DeleteKey(key); });
}
void PlayerPrefs::SetMany(const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::pair<std::string, SettingsStore::Value>> changes;
    changes.reserve(values.size());
    for (const auto& [key, text] : values) {
        std::int32_t number = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, number);
        // The whole text has to parse: "12" and "-3" become integers and "007" becomes 7, while
        // "", "12a", "+5" and numbers beyond 32 bits stay texts.
        if (!text.empty() && ec == std::errc() && ptr == end)
            changes.emplace_back(key, number);
        else
            changes.emplace_back(key, text);
    }
    const std::lock_guard lock(mutex);
    Written([&](SettingsStore& s) { s.SetMany(changes); });
}
void PlayerPrefs::DeleteAll() {
    const std::lock_guard lock(mutex);
    Written([&](SettingsStore& s) { s.DeleteAll(); });
}

}  // namespace Platform

namespace Platform {

void PlayerPrefs::HoldIntForScene(const std::string& key, std::int32_t value,
                                  const std::string& scene) {
    const std::lock_guard lock(mutex);
    // One scene has holds at a time. Holding a value for B while A's are active first puts A's
    // keys back to what lay under them.
    if (!holdScene.empty() && holdScene != scene)
        Locked().ReleaseHolds();
    holdScene = scene;
    Locked().HoldInt(key, value);
}

void PlayerPrefs::SceneBuilding(const std::string& scene) {
    const std::lock_guard lock(mutex);
    // Building the named scene itself keeps the holds, so they can be set before that scene is
    // loaded.
    if (holdScene.empty() || holdScene == scene)
        return;
    holdScene.clear();
    if (store)
        store->ReleaseHolds();
}

}  // namespace Platform
