/*
 * Stores an unfinished game as key and value settings and reads it back only after replaying it on
 * a real board. A timed game has a second, small file with the running clocks, which is tied to
 * the main file by its number of moves. Load takes the clocks from that file when the record
 * matches, and otherwise keeps those saved with the last move. A game that fails the replay is
 * renamed out of the way. Separately, a single in-memory request carries a loaded game from the
 * one who asks for a resume to the scene that takes it.
 */
#include "match/SavedGame.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Board.h"
#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "match/GameEnd.h"
#include "platform/core/Application.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/SaveProblemLine.h"

namespace Assets::Project::Kestrix {

namespace {

namespace ChessEngine = Assets::Project::ChessEngine;

constexpr const char* kFileName = "saved-game.txt";
constexpr const char* kClocksFileName = "saved-game-clocks.txt";
// A saved game naming any other scene is refused by Problem and set aside, so a new resumable
// scene has to be added here.
const char* const kScenes[] = {"PvsP", "Game", "Practices", "PvsPFinalAnim", "BvsBFinalAnim"};

// One request for the whole process, created on first use. Access is not locked.
std::optional<SavedGame>& Requested() {
    static std::optional<SavedGame> request;
    return request;
}

// The inverse of Split: "e2e4" and "e7e5" become "e2e4 e7e5". It relies on no move text containing
// a space.
std::string Joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& move : moves) {
        if (!text.empty())
            text += ' ';
        text += move;
    }
    return text;
}

std::string ClocksPath() {
    return Platform::Application::DataDir() + "/" + kClocksFileName;
}

// Seconds kept as whole milliseconds.
std::int32_t Milliseconds(double seconds) {
    // The upper bound of 2,000,000 seconds gives 2,000,000,000 ms, which still fits in 32 bits
    // (maximum 2,147,483,647). Negative readings become 0, and 12.3456 seconds becomes 12346.
    return static_cast<std::int32_t>(std::llround(std::clamp(seconds, 0.0, 2.0e6) * 1000.0));
}

std::string JoinedMilliseconds(const std::vector<double>& readings) {
    std::string text;
    for (const double reading : readings) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(Milliseconds(reading));
    }
    return text;
}

// Reading stops at the first word that is not a number, and the readings before it are kept.
std::vector<double> SplitMilliseconds(const std::string& text) {
    std::vector<double> readings;
    std::istringstream in(text);
    for (long long ms; in >> ms;)
        readings.push_back(static_cast<double>(ms) / 1000.0);
    return readings;
}

// The record of the clocks as they stand: fixed width, written over itself in place (no new file
// and no rename per write, which a journalling file system would flush each time), and checked by
// its sum so that a record torn by a crash in the middle of a write is not taken for one.
constexpr int kStandingRecordSize = 64;

// Different factors make swapped clocks give a different sum. For 40 moves, 61500 ms and 58200 ms
// it is 316760 + 1906500 + 989400 = 3212660. The reader must use this same formula.
long long StandingSum(long long moves, long long white, long long black) {
    return (moves * 7919 + white * 31 + black * 17) % 1000000007;
}

// Keeps the descriptor open between writes, so frequent clock updates don't reopen the file.
class StandingClocksFile {
  public:
    ~StandingClocksFile() { Close(); }
    void Write(std::size_t moves, std::int32_t white, std::int32_t black) {
        const std::string path = ClocksPath();
        // Also reopens when the data folder has changed since the last write, and tries again
        // after an earlier failure.
        if (fd < 0 || path != openPath) {
            Close();
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            openPath = path;
            if (fd < 0)
                return;  // the move's save keeps the clocks of the last move
        }
        char record[kStandingRecordSize + 1];
        const auto sum = StandingSum(static_cast<long long>(moves), white, black);
        const int length =
            std::snprintf(record, sizeof record, "%zu %d %d %lld", moves, white, black, sum);
        // snprintf returns the length the text needed, so 64 or more means it was cut off. At most
        // 63 characters may be used, as the last byte is the newline.
        if (length <= 0 || length >= kStandingRecordSize)
            return;
        // Spaces cover the terminating zero and whatever a longer earlier record left in the file.
        // "40 61500 58200 3212660" has 22 characters, so 41 spaces follow and the newline is byte
        // 64.
        std::fill(record + length, record + kStandingRecordSize - 1, ' ');
        record[kStandingRecordSize - 1] = '\n';
        // After a failed or short write the descriptor is dropped, and the next call opens the
        // file afresh.
        if (::pwrite(fd, record, kStandingRecordSize, 0) != kStandingRecordSize)
            Close();
    }
    void Close() {
        if (fd >= 0)
            ::close(fd);
        // Resetting the descriptor lets Close be called repeatedly, and makes the next Write open
        // the file.
        fd = -1;
        openPath.clear();
    }

  private:
    int fd = -1;
    std::string openPath;
};

StandingClocksFile& StandingClocks() {
    static StandingClocksFile file;
    return file;
}

// The clocks written while a clock ran, when they belong to a game of `moves` moves.
void ReadStandingClocks(std::size_t moves, SavedClocks& clocks) {
    std::ifstream in(ClocksPath());
    long long kept = 0, white = 0, black = 0, sum = -1;
    // All conditions must hold before either clock is replaced, so the two never come from
    // different records. A record for 40 moves is ignored when the saved game has 41.
    if (in >> kept >> white >> black >> sum && kept == static_cast<long long>(moves) &&
        white >= 0 && black >= 0 && sum == StandingSum(kept, white, black)) {
        clocks.white = static_cast<double>(white) / 1000.0;
        clocks.black = static_cast<double>(black) / 1000.0;
    }
}

// Splits on any whitespace. Empty text gives no words, which is a game still at its start
// position.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Why the saved game cannot be played on, or nothing when it can.
std::optional<std::string> Problem(const SavedGame& game) {
    // The checks on plain text come first, since building the board below needs a well-formed
    // position.
    if (!SavedGameFile::IsResumableScene(game.scene))
        return "no game scene \"" + game.scene + "\"";
    if (const auto form = ChessEngine::CheckFenForm(game.startFen))
        return "start position: " + *form;
    try {
        ChessEngine::Board board(game.startFen);
        // A position the rules cannot play would open on a wrong end or stop the game with an
        // error at its first move, at every start.
        if (const auto problem = ChessEngine::CheckPlayable(board))
            return "start position: " + *problem;
        for (const std::string& text : game.moves) {
            bool played = false;
            for (const ChessEngine::Move& move : board.GenerateAllMoves()) {
                // A generated move counts only if DoMove accepts it. The board then stays moved
                // on, so the next text is matched in the position that follows.
                if (move.ToString() == text && board.DoMove(move)) {
                    played = true;
                    break;
                }
            }
            if (!played)
                return "move " + text + " is not legal there";
        }
        // Tested separately because a drawn position can still have moves, which the loop below
        // would take for a game that goes on.
        if (const auto drawn = DrawWithMovesLeft(board))
            return "the game is over: " + *drawn;
        // One accepted move is enough to show that the game continues. If none is accepted, it has
        // already ended.
        for (const ChessEngine::Move& move : board.GenerateAllMoves()) {
            if (board.DoMove(move)) {
                board.UndoMove();
                return std::nullopt;
            }
        }
        return "the game is over";
    } catch (const std::exception& e) {
        return std::string("start position: ") + e.what();
    }
}

void SetAside(const std::string& why) {
    const std::string path = SavedGameFile::Path();
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    // The time stamp keeps files set aside earlier from being replaced. Once renamed, the file is
    // no longer found by the next Load.
    const std::string aside = path + ".unusable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Platform::Log::Warning("Saved game " + path + " cannot be played on (" + why +
                               ") and could not be moved aside: " + ec.message());
    else
        Platform::Log::Warning("Saved game cannot be played on (" + why + "); moved to " + aside);
}

}  // namespace

std::string SavedGameFile::Path() {
    return Platform::Application::DataDir() + "/" + kFileName;
}

bool SavedGameFile::IsResumableScene(const std::string& scene) {
    for (const char* name : kScenes) {
        if (scene == name)
            return true;
    }
    return false;
}

std::optional<SavedGame> SavedGameFile::Load() {
    const std::string path = Path();
    if (!std::filesystem::exists(path))
        return std::nullopt;
    // The store sets a damaged file aside by itself (and logs it); it is then empty.
    const Platform::SettingsStore store(path);
    if (store.Count() == 0)
        return std::nullopt;
    SavedGame game;
    game.scene = store.GetString("scene");
    game.whiteChoice = store.GetString("WhiteChoice");
    game.blackChoice = store.GetString("BlackChoice");
    game.whitePlayer = store.GetString("WhitePlayer");
    game.blackPlayer = store.GetString("BlackPlayer");
    game.undomade = store.GetString("undomade");
    game.whiteDepth = store.GetInt("WhiteDepth1");
    game.blackDepth = store.GetInt("BlackDepth1");
    game.startFen = store.GetString("start");
    game.moves = Split(store.GetString("moves"));
    game.undoCount = store.GetInt("undo");
    game.clocks.timeControl = store.GetString("TimeControl");
    game.clocks.afterMoves = SplitMilliseconds(store.GetString("clocks"));
    // Stored as whole milliseconds: 61500 reads back as 61.5 seconds.
    game.clocks.white = store.GetInt("WhiteClock") / 1000.0;
    game.clocks.black = store.GetInt("BlackClock") / 1000.0;
    // Must come after the moves are read, since their count decides whether the standing record
    // belongs to this game. Untimed games skip it.
    if (!game.clocks.timeControl.empty())
        ReadStandingClocks(game.moves.size(), game.clocks);
    if (const auto problem = Problem(game)) {
        SetAside(*problem);
        return std::nullopt;
    }
    return game;
}

void SavedGameFile::Save(const SavedGame& game) {
    Platform::SettingsStore store(Path());
    try {
        Write(store, game);
    } catch (const Platform::StoreWriteError& e) {
        // The player is told here and the error still goes on to the caller. The clocks file is
        // left untouched, as the code below is not reached.
        Platform::SaveProblemLine::Report(e.ShortText());
        throw;
    }
    // Readings kept earlier at this many moves (before a take-back) are not this game's.
    if (game.clocks.timeControl.empty()) {
        std::error_code ec;
        // Closed before the removal: a descriptor kept open would go on writing to the deleted
        // file, and later readings would never appear under its path.
        StandingClocks().Close();
        std::filesystem::remove(ClocksPath(), ec);
    } else {
        KeepStandingClocks(game.moves.size(), game.clocks.white, game.clocks.black);
    }
}

void SavedGameFile::Write(Platform::SettingsStore& store, const SavedGame& game) {
    // Everything goes to the store in one call, so moves, clocks and players are handed over
    // together. The keys must match those Load reads.
    store.SetMany({{"scene", game.scene},
                   {"WhiteChoice", game.whiteChoice},
                   {"BlackChoice", game.blackChoice},
                   {"WhitePlayer", game.whitePlayer},
                   {"BlackPlayer", game.blackPlayer},
                   {"undomade", game.undomade},
                   {"WhiteDepth1", game.whiteDepth},
                   {"BlackDepth1", game.blackDepth},
                   {"start", game.startFen},
                   {"moves", Joined(game.moves)},
                   {"undo", game.undoCount},
                   {"TimeControl", game.clocks.timeControl},
                   {"clocks", JoinedMilliseconds(game.clocks.afterMoves)},
                   {"WhiteClock", Milliseconds(game.clocks.white)},
                   {"BlackClock", Milliseconds(game.clocks.black)}});
}

void SavedGameFile::Remove() {
    std::error_code ec;
    // Errors land in `ec` and are ignored, so removing a game that was never saved does nothing.
    std::filesystem::remove(Path(), ec);
    StandingClocks().Close();
    std::filesystem::remove(ClocksPath(), ec);
}

void SavedGameFile::KeepStandingClocks(std::size_t moves, double white, double black) {
    // Uses the same rounding and limits as the main file, so both hold comparable values.
    StandingClocks().Write(moves, Milliseconds(white), Milliseconds(black));
}

void ResumeRequest::Set(SavedGame game) {
    // A newer request replaces one not yet taken.
    Requested() = std::move(game);
}

std::optional<SavedGame> ResumeRequest::Take(const std::string& scene) {
    auto& request = Requested();
    // A request for another scene stays pending until that scene asks or a new one replaces it.
    if (!request || request->scene != scene)
        return std::nullopt;
    std::optional<SavedGame> taken = std::move(request);
    // Moving from an optional leaves it holding a moved-from game, so without the reset a second
    // Take could return an emptied one.
    request.reset();
    return taken;
}

}  // namespace Assets::Project::Kestrix
