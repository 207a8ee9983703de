#include "match/SavedGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
const char* const kScenes[] = {"PvsP", "Game", "Practices", "PvsPFinalAnim", "BvsBFinalAnim"};

std::optional<SavedGame>& Requested() {
    static std::optional<SavedGame> request;
    return request;
}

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

std::vector<double> SplitMilliseconds(const std::string& text) {
    std::vector<double> readings;
    std::istringstream in(text);
    for (long long ms; in >> ms;)
        readings.push_back(static_cast<double>(ms) / 1000.0);
    return readings;
}

// The clocks written while a clock ran, when they belong to a game of `moves` moves.
void ReadStandingClocks(std::size_t moves, SavedClocks& clocks) {
    std::ifstream in(ClocksPath());
    std::size_t kept = 0;
    long long white = 0, black = 0;
    if (in >> kept >> white >> black && kept == moves && white >= 0 && black >= 0) {
        clocks.white = static_cast<double>(white) / 1000.0;
        clocks.black = static_cast<double>(black) / 1000.0;
    }
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Why the saved game cannot be played on, or nothing when it can.
std::optional<std::string> Problem(const SavedGame& game) {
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
                if (move.ToString() == text && board.DoMove(move)) {
                    played = true;
                    break;
                }
            }
            if (!played)
                return "move " + text + " is not legal there";
        }
        if (const auto drawn = DrawWithMovesLeft(board))
            return "the game is over: " + *drawn;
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
    game.clocks.white = store.GetInt("WhiteClock") / 1000.0;
    game.clocks.black = store.GetInt("BlackClock") / 1000.0;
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
        Platform::SaveProblemLine::Report(e.ShortText());
        throw;
    }
    // Readings kept earlier at this many moves (before a take-back) are not this game's.
    if (game.clocks.timeControl.empty()) {
        std::error_code ec;
        std::filesystem::remove(ClocksPath(), ec);
    } else {
        KeepStandingClocks(game.moves.size(), game.clocks.white, game.clocks.black);
    }
}

void SavedGameFile::Write(Platform::SettingsStore& store, const SavedGame& game) {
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
    std::filesystem::remove(Path(), ec);
    std::filesystem::remove(ClocksPath(), ec);
}

void SavedGameFile::KeepStandingClocks(std::size_t moves, double white, double black) {
    // Written whole under another name and renamed over the last one: a reader finds either.
    const std::string path = ClocksPath();
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << moves << ' ' << Milliseconds(white) << ' ' << Milliseconds(black) << '\n';
        if (!out)
            return;  // the move's save keeps the clocks of the last move
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
}

void ResumeRequest::Set(SavedGame game) {
    Requested() = std::move(game);
}

std::optional<SavedGame> ResumeRequest::Take(const std::string& scene) {
    auto& request = Requested();
    if (!request || request->scene != scene)
        return std::nullopt;
    std::optional<SavedGame> taken = std::move(request);
    request.reset();
    return taken;
}

}  // namespace Assets::Project::Kestrix
