#pragma once
// Stored settings: texts and integers by key (keys compared exactly), kept in one file. Every
// write goes to disk at once through a temporary file that is flushed, synced and renamed over the
// old one, so a process killed at any moment leaves either the old or the new file. A file that
// cannot be read is moved aside (with a log line) and the store starts empty.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class SettingsStore {
  public:
    explicit SettingsStore(std::string path);

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, std::int32_t value);
    using Value = std::variant<std::string, std::int32_t>;
    // Several values in one write of the file.
    void SetMany(const std::vector<std::pair<std::string, Value>>& changes);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    bool HasKey(const std::string& key) const { return values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::size_t Count() const { return values.size(); }
    const std::string& Path() const { return path; }
    // How often this store has written its file.
    std::size_t Saves() const { return saves; }

    // The file's text for the current values; Parse reads it back (false when it is damaged).
    std::string Serialize() const;
    using Values = std::map<std::string, Value>;
    static bool Parse(const std::string& text, Values& out);

    // Called after each write has replaced the file, on the writing thread. Where files live in
    // memory until copied to lasting storage (the browser), this is where the copy is asked for.
    // Set once at start-up, before the first write; none by default.
    static void SetWrittenListener(std::function<void()> listener);

  private:
    void Load();
    void Save();

    std::string path;
    Values values;
    std::size_t saves = 0;
};

}  // namespace Platform
