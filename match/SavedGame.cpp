#include "match/SavedGame.h"

#include <chrono>
#include <filesystem>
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
                   {"undo", game.undoCount}});
}

void SavedGameFile::Remove() {
    std::error_code ec;
    std::filesystem::remove(Path(), ec);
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
