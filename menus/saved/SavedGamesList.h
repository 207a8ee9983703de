#pragma once
// The games saved as PGN in games/ of the data folder, as the saved-games panel lists them: the
// date, the players and the result read from each file's tags, newest first. A file that cannot
// be read is still listed (with what is known of it), so it can be deleted.
#include <string>
#include <vector>

namespace Menus {

struct SavedGameEntry {
    std::string path;
    std::string fileName;
    std::string date;  // the Date tag, else the file's own date
    std::string white, black, result;
    bool readable = true;

    // "2027.01.01   1-0", and under it "Anna - Computer"
    std::string Label() const;
};

struct SavedGamesFolder {
    static std::string Path();
    // Every .pgn file of the folder, newest first (by the time it was written, then by name).
    static std::vector<SavedGameEntry> List();
    // The file's text; std::runtime_error when it cannot be read.
    static std::string Read(const SavedGameEntry& entry);
    // Deletes the file; false (with a log line) when it could not be deleted.
    static bool Delete(const SavedGameEntry& entry);
};

}  // namespace Menus
