#pragma once
// The unfinished game kept in the data folder: written after every move with the same crash-safe
// write as the stored settings, offered by the menu as "Resume game", and gone once the game has
// ended. A file that cannot be read, whose start position the rules cannot play, or that does not
// replay to a game that goes on, is set aside with a log line and not offered.
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class SettingsStore;
}

namespace Assets::Project::Kestrix {

// The clocks of a timed game: its time control ("180+2", empty for none), the mover's clock
// after each move and both clocks as they stood, in seconds.
struct SavedClocks {
    std::string timeControl;
    std::vector<double> afterMoves;
    double white = 0.0, black = 0.0;
};

struct SavedGame {
    std::string scene;  // the game scene it was played in
    std::string whiteChoice, blackChoice, whitePlayer, blackPlayer, undomade;
    int whiteDepth = 0, blackDepth = 0;
    std::string startFen;
    std::vector<std::string> moves;  // "e2e4", "e7e8q": from the start position
    int undoCount = 0;               // take-backs used in that game
    SavedClocks clocks;
};

struct SavedGameFile {
    static std::string Path();
    // The saved game, when there is one that can be played on.
    static std::optional<SavedGame> Load();
    // Throws std::runtime_error when it cannot be written (the player is shown a short line; the
    // file keeps the game it had).
    static void Save(const SavedGame& game);
    static void Remove();
    // The clocks as they stand now, `moves` moves into the game: written often while a clock
    // runs, beside the saved game and without waiting for the disk (a killed program leaves what
    // it wrote with the system; a power cut may lose the last readings, and the game resumes with
    // those of its last move). Read back by Load for a game of that many moves.
    static void KeepStandingClocks(std::size_t moves, double white, double black);
    static bool IsResumableScene(const std::string& scene);

  private:
    static void Write(Platform::SettingsStore& store, const SavedGame& game);
};

// A resume the menu has asked for: the next game scene of that name starts from it.
struct ResumeRequest {
    static void Set(SavedGame game);
    // The request for `scene`, taken (asked for once); nothing for another scene.
    static std::optional<SavedGame> Take(const std::string& scene);
};

}  // namespace Assets::Project::Kestrix
