/*
 * Keeps settings in a map in memory and mirrors them in a text file that is rewritten whole on a
 * change. The constructor loads the file, or moves a damaged one aside and starts empty. Setters
 * update the map and then call Save, which writes a temporary file and renames it over the real
 * one. Held values sit in the same map, with what they cover kept in `stored`, and Serialize
 * writes the covered values instead. The methods take no lock around these maps, so callers on
 * several threads must take turns.
 */
#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Parse demands this exact first line, so changing it makes existing files count as damaged.
constexpr std::string_view kHeader = "kestrix-settings 1";

// One listener serves every store in the process. The local static is made on first use, so it
// does not depend on the initialisation order of other files.
std::function<void()>& WrittenListener() {
    static std::function<void()> listener;
    return listener;
}

// Any value but 0 makes Save fail with that error number before it opens a file.
std::atomic<int> simulatedError{0};

[[noreturn]] void Fail(const std::string& what, int code) {
    throw StoreWriteError(what + ": " + std::strerror(code), code);
}

// Tabs and line breaks separate fields and entries, so they may not appear raw inside a key or
// text. The backslash is doubled so that a typed backslash followed by n does not come back as a
// line break.
std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses Escape. A lone backslash at the end or an unknown letter after one gives false, and
// `out` may then hold part of the text.
bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return false;
        }
    }
    return true;
}

// FNV-1a over the body, so a file cut short or altered reads as damaged, not as fewer settings.
std::uint32_t Checksum(std::string_view body) {
    std::uint32_t h = 2166136261u;
    // Read as unsigned: a byte above 127 taken as a negative char would be sign-extended and
    // change the sum.
    for (const unsigned char c : body) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// 0 when every byte was written, else the error number.
int WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // A write may accept less than it was given: if 60 of 100 bytes go out, the next round
        // sends 40 from offset 60. An interrupted call wrote nothing and is repeated.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Temporary files of this store's file left by a program that was killed mid-write
// ("settings.txt.tmp-PID-…" whose process is gone) are removed, once per file and run. Files of
// a program still running (this one included) are left to it.
void RemoveLeftTemporaries(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> done;
    {
        const std::lock_guard lock(mutex);
        // The lock covers just this check; the folder scan runs outside it.
        if (!done.insert(path).second)
            return;
    }
    const std::filesystem::path target(path);
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        long pid = 0;
        const auto [stop, parsed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // For "settings.txt.tmp-412-77-0" the parse gives 412 and stops at the dash. The end is
        // tested before the character is read. Zero and negative numbers are refused because kill
        // would take them as process groups.
        if (parsed != std::errc() || stop == rest.data() + rest.size() || *stop != '-' || pid <= 0)
            continue;
        // Signal 0 delivers nothing and just tests for the process. A permission error means it
        // exists under another user, so ESRCH alone counts as gone.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError))
            Log::Write("Removed " + it->path().string() + ", left by a program that was stopped");
    }
}

}  // namespace

std::string StoreWriteError::ShortText() const {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return "Could not save: the disk is full.";
        case EROFS:
            return "Could not save: the disk is read-only.";
        case EACCES:
        case EPERM:
            return "Could not save: no permission to write.";
        default:
            return "Could not save: the disk reported an error.";
    }
}

void SettingsStore::SetWrittenListener(std::function<void()> listener) {
    WrittenListener() = std::move(listener);
}

void SettingsStore::SimulateWriteError(int errorNumber) {
    simulatedError = errorNumber;
}

SettingsStore::SettingsStore(std::string path_) : path(std::move(path_)) {
    Load();
}

std::string SettingsStore::Serialize() const {
    Values written = values;
    // With 2 stored and 5 held, `values` has 5 and `stored` has 2, so the file gets 2. A key that
    // had no value before its hold is left out.
    for (const auto& [key, underneath] : stored) {
        if (underneath)
            written[key] = *underneath;
        else
            written.erase(key);
    }
    std::string body;
    for (const auto& [key, value] : written) {
        if (const auto* text = std::get_if<std::string>(&value))
            body += "s\t" + Escape(key) + "\t" + Escape(*text) + "\n";
        else
            body +=
                "i\t" + Escape(key) + "\t" + std::to_string(std::get<std::int32_t>(value)) + "\n";
    }
    return std::string(kHeader) + "\n" + body + "end " + std::to_string(written.size()) + " " +
           std::to_string(Checksum(body)) + "\n";
}

bool SettingsStore::Parse(const std::string& text, Values& out) {
    out.clear();
    if (text.compare(0, kHeader.size() + 1, std::string(kHeader) + "\n") != 0)
        return false;
    const std::size_t bodyStart = kHeader.size() + 1;
    // Searched from the back because a key or text may itself contain "end "; the numbers in the
    // trailer cannot. The match has to start a line, or follow the header directly when there are
    // no entries.
    const std::size_t endPos = text.rfind("end ");
    if (endPos == std::string::npos || endPos < bodyStart ||
        (endPos != bodyStart && text[endPos - 1] != '\n'))
        return false;
    const std::string_view body(text.data() + bodyStart, endPos - bodyStart);
    // Trailer: "end COUNT CHECKSUM\n", and nothing after it.
    std::istringstream trailer(text.substr(endPos + 4));
    std::size_t count = 0;
    std::uint32_t sum = 0;
    if (!(trailer >> count >> sum))
        return false;
    if (text.back() != '\n' || text.find('\n', endPos) != text.size() - 1)
        return false;
    if (sum != Checksum(body))
        return false;

    std::size_t pos = 0;
    std::string key, value;
    while (pos < body.size()) {
        const std::size_t eol = body.find('\n', pos);
        if (eol == std::string_view::npos)
            return false;
        const std::string_view line = body.substr(pos, eol - pos);
        pos = eol + 1;
        const std::size_t t1 = line.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        // In "i", tab, "volume", tab, "7" the tabs are at 1 and 8, so the key is the 6 characters
        // from 2 and the value starts at 9. The type is one letter, hence the first tab at 1.
        if (t1 != 1 || t2 == std::string_view::npos)
            return false;
        if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key))
            return false;
        const std::string_view raw = line.substr(t2 + 1);
        if (line[0] == 's') {
            if (!Unescape(raw, value))
                return false;
            out[key] = value;
        } else if (line[0] == 'i') {
            std::int32_t number = 0;
            const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
            if (ec != std::errc() || end != raw.data() + raw.size())
                return false;
            out[key] = number;
        } else {
            return false;
        }
    }
    // A key that occurs twice collapses into one map entry, so the size falls short of the count
    // and the file is refused.
    return out.size() == count;
}

void SettingsStore::Load() {
    RemoveLeftTemporaries(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file fails the header test and is treated as damaged too, unlike a missing one,
    // which gives an empty store without a warning.
    if (in && Parse(buffer.str(), values))
        return;
    // A failed parse may have filled in some entries. The damaged file is renamed, with the time
    // in its name, so the next Save does not overwrite it.
    values.clear();
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    const std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Log::Warning("Stored settings unreadable and could not be moved aside (" + ec.message() +
                     "); starting with defaults, the next change replaces " + path);
    else
        Log::Warning("Stored settings unreadable; moved to " + aside + ", starting with defaults");
}

// Throws StoreWriteError when the file could not be replaced; the maps in memory keep the change.
void SettingsStore::Save() {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec)
            Fail("cannot make the folder " + target.parent_path().string(), ec.value());
    }
    // A name of its own per write: two programs sharing a data folder never write into or rename
    // each other's temporary file; the last complete write wins.
    static std::atomic<unsigned> writes{0};
    // RemoveLeftTemporaries reads the process number out of this name, so ".tmp-", the number and
    // the dash after it must stay in step with that function.
    const std::string temporary =
        path + ".tmp-" + std::to_string(::getpid()) + "-" +
        std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-" +
        std::to_string(writes++);
    if (const int simulated = simulatedError.load())
        Fail("cannot write " + temporary, simulated);
    const std::string data = Serialize();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("cannot write " + temporary, errno);
    int error = WriteAll(fd, data);
    // The data has to reach the disk before the rename, or a power cut could leave the real name
    // on an incomplete file. The first error is kept, and the descriptor is closed in either case.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail("cannot write " + temporary, error);
    }
    // Rename swaps the file in one step, so a reader finds the old or the new content whole. The
    // error number is saved before unlink can overwrite it.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace " + path, error);
    }
    ++saves;
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are ignored, as the new file is already in place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    if (const auto& listener = WrittenListener())
        listener();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // Ends a hold on the key; otherwise Serialize would write the covered value in place of the
    // new one.
    stored.erase(key);
    values[key] = value;
    Save();
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) {
    stored.erase(key);
    values[key] = value;
    Save();
}

void SettingsStore::SetMany(const std::vector<std::pair<std::string, Value>>& changes) {
    // An empty list causes no write. Otherwise one Save covers the whole list, so the file gets
    // the changes together or not at all, and the last of two equal keys wins.
    if (changes.empty())
        return;
    for (const auto& [key, value] : changes) {
        stored.erase(key);
        values[key] = value;
    }
    Save();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    if (const auto* text = std::get_if<std::string>(&it->second))
        return *text;
    return fallback;  // an integer stored under this key reads as a missing text
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    if (const auto* number = std::get_if<std::int32_t>(&it->second))
        return *number;
    // A text under this key gives the fallback, even one made of digits.
    return fallback;
}

void SettingsStore::DeleteKey(const std::string& key) {
    // Worked out before the erasing. For a held key the covered value decides, so deleting a hold
    // over a missing key does not touch the disk.
    const bool inFile = stored.count(key) != 0 ? stored[key].has_value() : values.count(key) != 0;
    stored.erase(key);
    values.erase(key);
    if (inFile)
        Save();
}

void SettingsStore::DeleteAll() {
    stored.clear();
    values.clear();
    Save();
}

void SettingsStore::HoldInt(const std::string& key, std::int32_t value) {
    // Just the first hold records what it covers. With 2 stored, holding 5 and then 7 still leaves
    // 2 to come back; nullopt marks a key that had no value.
    if (stored.count(key) == 0) {
        const auto it = values.find(key);
        stored[key] = it != values.end() ? std::optional<Value>(it->second) : std::nullopt;
    }
    values[key] = value;
}

// Needs no Save, since the file was written with the covered values throughout. Clearing `stored`
// makes a second call do nothing.
void SettingsStore::ReleaseHolds() {
    for (const auto& [key, underneath] : stored) {
        if (underneath)
            values[key] = *underneath;
        else
            values.erase(key);
    }
    stored.clear();
}

}  // namespace Platform
