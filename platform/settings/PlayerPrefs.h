#pragma once
// The game's stored settings, in the file "settings.txt" of the data folder (see Application).
// A missing key reads as "" or 0. A change that cannot be written (a full disk) does not throw:
// it holds in memory for the run, with a warning in the log and a short line on screen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class SettingsStore;

struct PlayerPrefs {
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, std::int32_t value);
    // Several values in one write of the file; a value that is a whole number is stored as an
    // integer, anything else as a text.
    static void SetMany(const std::vector<std::pair<std::string, std::string>>& values);
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // `value` for `key` until a scene other than `scene` is built; never written, so the stored
    // value comes back afterwards (a practice game's board over the person's own choice).
    static void HoldIntForScene(const std::string& key, std::int32_t value,
                                const std::string& scene);
    // Called by the scene directory before it builds a scene.
    static void SceneBuilding(const std::string& scene);
    static void Save() {}  // every write is already on disk

    // Reopens the store from the current data folder (after the folder changed, in tests).
    static void Reload();
    static SettingsStore& Store();
};

}  // namespace Platform
