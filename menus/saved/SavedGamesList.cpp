/*
 * Finds the .pgn files in the games folder, reads a few tags from the head of each and sorts the
 * entries newest first. An entry is a snapshot: Read and Delete go back to the disk by its path,
 * so the file may have changed or vanished since the listing. Failures surface differently: Read
 * throws, Delete returns false, and List keeps going with what it could learn.
 */
#include "menus/saved/SavedGamesList.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/log/Log.h"

namespace Menus {

namespace {

namespace fs = std::filesystem;

// Tags are read from the head of the file; a game's moves are not needed for the list.
constexpr std::size_t kHeadBytes = 4096;
// A saved game is small; a file far larger than any game is not read whole into memory.
constexpr std::uintmax_t kLargestGame = 4 * 1024 * 1024;

// Returns the quoted value of the first tag with this name, or an empty string when there is none.
// A backslash makes the next character literal, so an escaped quote does not end the value. A
// newline or the end of the head ends it too, so a tag cut off there yields the part that was
// read.
std::string TagValue(const std::string& head, const std::string& name) {
    const std::string opening = "[" + name + " \"";
    const std::size_t at = head.find(opening);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + opening.size();
    std::string value;
    for (std::size_t i = start; i < head.size() && head[i] != '"' && head[i] != '\n'; ++i) {
        if (head[i] == '\\' && i + 1 < head.size())
            ++i;
        value += head[i];
    }
    return value;
}

// A name as the list shows it: printable characters only, not too long for a row.
std::string Shown(std::string text, std::size_t longest) {
    // The bytes are taken as unsigned char because a signed one would make UTF-8 bytes from 0x80
    // up negative, and they would be removed as control characters.
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
               text.end());
    // The limit counts bytes and must be at least 3, or the subtraction wraps. With 16, a name of
    // 20 bytes keeps 13 and gains the three dots.
    if (text.size() > longest)
        text = text.substr(0, longest - 3) + "...";
    return text;
}

}  // namespace

std::string SavedGameEntry::Label() const {
    const std::string who = (white.empty() ? std::string("?") : Shown(white, 16)) + " - " +
                            (black.empty() ? std::string("?") : Shown(black, 16));
    return Shown(date, 12) + "   " + (readable ? Shown(result, 8) : "(unreadable)") + "\n" + who;
}

std::string SavedGamesFolder::Path() {
    return (fs::path(Platform::Application::DataDir()) / "games").string();
}

std::vector<SavedGameEntry> SavedGamesFolder::List() {
    struct Found {
        SavedGameEntry entry;
        fs::file_time_type written;
    };
    std::vector<Found> found;
    std::error_code error;
    // With the error_code overloads a missing folder does not throw: the loop never runs and the
    // list is empty.
    for (fs::directory_iterator it(Path(), error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (file.extension() != ".pgn" || !it->is_regular_file(error))
            continue;
        Found item;
        item.entry.path = file.string();
        item.entry.fileName = file.filename().string();
        // When the time cannot be read this is the smallest file time, which sorts the entry to
        // the end.
        item.written = fs::last_write_time(file, error);
        std::ifstream in(file, std::ios::binary);
        std::string head(kHeadBytes, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Trims the buffer to the bytes really read. Otherwise its zero padding would make the
        // head of an empty or unopened file look non-empty.
        head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        item.entry.readable = !head.empty() && head.find('[') != std::string::npos;
        item.entry.date = TagValue(head, "Date");
        item.entry.white = TagValue(head, "White");
        item.entry.black = TagValue(head, "Black");
        item.entry.result = TagValue(head, "Result");
        // PGN writes unknown parts of a date as question marks. Such a date is replaced by the
        // first ten bytes of the file name: "2027.01.01-x.pgn" gives "2027.01.01".
        if (item.entry.date.empty() || item.entry.date.find('?') != std::string::npos)
            item.entry.date = file.stem().string().substr(0, 10);
        found.push_back(std::move(item));
        error.clear();
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // The name breaks ties, so files with equal times still come in a fixed order.
        if (a.written != b.written)
            return a.written > b.written;
        return a.entry.fileName > b.entry.fileName;
    });
    std::vector<SavedGameEntry> entries;
    entries.reserve(found.size());
    for (auto& item : found)
        entries.push_back(std::move(item.entry));
    return entries;
}

std::string SavedGamesFolder::Read(const SavedGameEntry& entry) {
    std::error_code error;
    // The size is checked before the file is opened, so an oversized one is not loaded. A file
    // deleted since the listing fails here, with the system's reason in the message.
    const std::uintmax_t size = fs::file_size(entry.path, error);
    if (error)
        throw std::runtime_error("cannot read " + entry.fileName + ": " + error.message());
    if (size > kLargestGame)
        throw std::runtime_error(entry.fileName + " is too large for a game");
    std::ifstream in(entry.path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying through rdbuf does not touch the state of the stream itself, so this catches a file
    // that could not be opened.
    if (!in && !in.eof())
        throw std::runtime_error("cannot read " + entry.fileName);
    return text.str();
}

bool SavedGamesFolder::Delete(const SavedGameEntry& entry) {
    std::error_code error;
    const bool removed = fs::remove(entry.path, error);
    // remove returns false without an error when the file was already gone. That also counts as
    // not deleted, and the log line then carries no reason.
    if (!removed || error) {
        Platform::Log::Warning("could not delete " + entry.path +
                               (error ? ": " + error.message() : std::string()));
        return false;
    }
    Platform::Log::Write("deleted the saved game " + entry.path);
    return true;
}

}  // namespace Menus
