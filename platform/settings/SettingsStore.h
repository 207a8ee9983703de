#pragma once
// Stored settings: texts and integers by key (keys compared exactly), kept in one file. Every
// write goes to disk at once through a temporary file that is flushed, synced and renamed over the
// old one, so a process killed at any moment leaves either the old or the new file. A file that
// cannot be read is moved aside (with a log line) and the store starts empty.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// A write of a stored file that did not reach the disk; `Code()` is the system's error number.
class StoreWriteError : public std::runtime_error {
  public:
    StoreWriteError(const std::string& what, int code) : std::runtime_error(what), code(code) {}
    int Code() const { return code; }
    // One short line for the player ("Could not save: the disk is full.").
    std::string ShortText() const;

  private:
    int code;
};

class SettingsStore {
  public:
    explicit SettingsStore(std::string path);

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, std::int32_t value);
    using Value = std::variant<std::string, std::int32_t>;
    // Several values in one write of the file.
    // A write that fails throws StoreWriteError: the values stay as changed in memory and the
    // file keeps its last complete contents.
    void SetMany(const std::vector<std::pair<std::string, Value>>& changes);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    bool HasKey(const std::string& key) const { return values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // A value for this run only: read back as set, never written; the file keeps (and later
    // writes keep) the value it had. Setting the key again makes that the stored value.
    void HoldInt(const std::string& key, std::int32_t value);
    // Every held key reads its stored value (or none) again.
    void ReleaseHolds();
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
    // Makes every write fail with this error number until set back to 0, as a full or read-only
    // disk would (for tests of what a failed write does to the game).
    static void SimulateWriteError(int errorNumber);

  private:
    void Load();
    void Save();

    std::string path;
    Values values;
    // Held keys with the value the file has for them (none: the key is not in the file).
    std::map<std::string, std::optional<Value>> stored;
    std::size_t saves = 0;
};

}  // namespace Platform
