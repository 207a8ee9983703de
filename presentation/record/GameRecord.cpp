/*
 * Keeps a private replay of the match and makes three things from it: the move list on screen, the
 * stored unfinished game and a PGN file. Move and take-back events change the replay first, then
 * redraw the list and store the game, since both read the replay. Update binds the replay once the
 * match has a position and removes the stored game when the match ends. SavePgn builds its text
 * through Pgn, which adds names, result and clock readings from the match.
 */
#include "presentation/record/GameRecord.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/Pgn.h"
#include "engine/San.h"
#include "match/MatchClock.h"
#include "match/MatchController.h"
#include "match/SavedGame.h"
#include "match/StoredKeys.h"
#include "match/TakeBackButton.h"
#include "platform/core/Application.h"
#include "platform/core/Clipboard.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

namespace {

namespace ChessEngine = Assets::Project::ChessEngine;

// Move number and side of the start position, from its FEN.
void StartNumbering(const std::string& fen, int& number, bool& blackFirst) {
    // These values stand when the FEN has no fields after the board. For a FEN ending in " b - - 0
    // 23", the letter after the first space makes blackFirst true and the text after the last
    // space makes number 23.
    number = 1;
    blackFirst = false;
    const auto side = fen.find(' ');
    if (side != std::string::npos && side + 1 < fen.size())
        blackFirst = fen[side + 1] == 'b';
    const auto last = fen.find_last_of(' ');
    if (last != std::string::npos) {
        try {
            // A move number of 0 or less is raised to 1; text that is no number, or one too large
            // for int, throws and also ends as 1.
            number = std::max(1, std::stoi(fen.substr(last + 1)));
        } catch (const std::exception&) {
            number = 1;
        }
    }
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Formatted(const std::tm& time, const char* format) {
    char text[64];
    // strftime returns 0 when the result does not fit the buffer and leaves its content
    // unspecified, so the string is built from the returned length and is then empty.
    const std::size_t n = std::strftime(text, sizeof text, format, &time);
    return std::string(text, n);
}

std::string NameOr(const std::string& name) {
    return name.empty() ? "?" : name;
}

}  // namespace

std::string MoveListText(const GameReplay& replay, int lines) {
    int number = 1;
    bool blackFirst = false;
    StartNumbering(replay.StartFen(), number, blackFirst);
    std::vector<std::string> rows;
    const auto& moves = replay.SanMoves();
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        // Even plies are White's unless Black began. With blackFirst set, ply 0 is Black's and ply
        // 1 is White's.
        const bool white = (ply % 2 == 0) != blackFirst;
        if (white) {
            rows.push_back(std::to_string(number) + ". " + moves[ply]);
        } else {
            // A game that Black begins has no row to append to yet, so its first move opens one.
            // From number 23 the rows become "23... e5" and then "24. Nf3  Nc6", because the
            // number rises after Black's move.
            if (ply == 0)
                rows.push_back(std::to_string(number) + "... " + moves[ply]);
            else
                rows.back() += "  " + moves[ply];
            ++number;
        }
    }
    std::string text;
    // With 12 rows and 8 lines the text starts at row index 4; with 8 rows or fewer it starts at
    // 0.
    const std::size_t first = rows.size() > static_cast<std::size_t>(lines)
                                  ? rows.size() - static_cast<std::size_t>(lines)
                                  : 0;
    for (std::size_t i = first; i < rows.size(); ++i) {
        if (!text.empty())
            text += '\n';
        text += rows[i];
    }
    return text;
}

void GameRecord::Start() {
    MatchController* match = controller.Get();
    if (match == nullptr)
        return;
    Platform::Ref<GameRecord> self = *this;
    match->OnMovePlayed([self](const ChessEngine::Move& move) {
        GameRecord* record = self.Get();
        if (record == nullptr)
            return;
        // The replay may not have started when the first move arrives, and Apply would then refuse
        // it.
        record->Bind();
        if (!record->replay.Apply(move))
            Platform::Log::Write("game record: " + move.ToString() + " is not legal in its copy");
        record->ShowMoves();
        // Where the last save went is old news once the game goes on.
        if (Platform::Text* saved = record->savedText.Get())
            saved->text.clear();
        record->KeepSavedGame();
    });
    match->OnTakenBack([self] {
        GameRecord* record = self.Get();
        MatchController* owner = record != nullptr ? record->controller.Get() : nullptr;
        if (owner == nullptr || !record->replay.IsStarted())
            return;
        // A failed take-back leaves the replay as it was, so the list and the stored game below
        // still describe the longer game.
        if (!record->replay.TakeBackTo(owner->PositionAfterLastMove()))
            Platform::Log::Write("game record: the position taken back to is not in the game");
        record->ShowMoves();
        record->KeepSavedGame();
    });
}

void GameRecord::Update() {
    Bind();
    const MatchController* match = controller.Get();
    if (match == nullptr || !keepsSavedGame)
        return;
    // A finished game is not offered again.
    if (match->IsOver() && !savedGameGone) {
        SavedGameFile::Remove();
        savedGameGone = true;
    } else if (!match->IsOver()) {
        // Cleared while the game runs, so a game that goes on after a take-back from its end has
        // its file removed again at the next end. While the flag is set, Remove is not repeated on
        // each frame.
        savedGameGone = false;
    }
}

void GameRecord::KeepSavedGame() {
    const MatchController* match = controller.Get();
    // A finished game is not stored here, which would bring back the file that Update removes.
    if (!keepsSavedGame || match == nullptr || !replay.IsStarted() || match->IsOver())
        return;
    SavedGame game;
    game.scene = Platform::SceneManager::GetActiveScene().Name();
    if (!SavedGameFile::IsResumableScene(game.scene))
        return;
    game.whiteChoice = match->whiteChoice;
    game.blackChoice = match->blackChoice;
    game.whiteDepth = match->whiteDepth;
    game.blackDepth = match->blackDepth;
    game.whitePlayer = match->WhitePlayer;
    game.blackPlayer = match->BlackPlayer;
    game.undomade = StoredKeys::UndoMode.Get();
    game.startFen = replay.StartFen();
    // The moves come from the replay's history in the form ToString gives, not from the standard
    // notation used for the list and the PGN.
    for (const auto& record : replay.Board().History())
        game.moves.push_back(record.Move.ToString());
    if (const TakeBackButton* counter = takeBacks.Get())
        game.undoCount = counter->takeBacksDone;
    if (const GameClock* clocks = Clocks()) {
        game.clocks.timeControl = clocks->Control().StoredForm();
        game.clocks.afterMoves = clocks->MoverReadings();
        game.clocks.white = clocks->Now().white;
        game.clocks.black = clocks->Now().black;
    }
    try {
        // A failure is logged and goes no further, so play continues without a stored copy of this
        // position.
        SavedGameFile::Save(game);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("The game could not be saved for later: ") + e.what());
    }
}

void GameRecord::Bind() {
    if (replay.IsStarted())
        return;
    // The list is drawn as soon as the replay starts, so the moves of a resumed game show before
    // the next one is played.
    if (const MatchController* match = controller.Get(); match != nullptr && replay.Follow(*match))
        ShowMoves();
}

void GameRecord::ShowMoves() {
    Platform::Text* text = moveListText.Get();
    if (text == nullptr)
        return;
    // Padded to the full height, so the list starts at the top of its panel and grows down.
    std::string shown = MoveListText(replay, visibleLines);
    // Rows are counted as one plus the line breaks. Three rows hold two breaks, so with
    // visibleLines at 8 the loop adds five blank rows.
    int lines = shown.empty() ? 0 : 1;
    for (const char c : shown)
        lines += c == '\n' ? 1 : 0;
    for (; lines < visibleLines; ++lines)
        shown += "\n ";
    text->text = shown;
}

std::string GameRecord::Result() const {
    const MatchController* match = controller.Get();
    if (!replay.IsStarted() || match == nullptr || !match->IsOver())
        return "*";
    return match->Outcome().result;
}

std::string GameRecord::Pgn() const {
    ChessEngine::PgnGame game;
    const MatchController* match = controller.Get();
    const std::tm now = LocalNow();
    game.result = Result();
    game.tags = {{"Event", "Kestrix game"},
                 {"Site", "Kestrix"},
                 {"Date", Formatted(now, "%Y.%m.%d")},
                 {"Round", "-"},
                 {"White", NameOr(match != nullptr ? match->WhitePlayer : "")},
                 {"Black", NameOr(match != nullptr ? match->BlackPlayer : "")},
                 {"Result", game.result}};
    // A PGN reader assumes the normal start position unless these two tags give another, and the
    // moves would not fit it.
    if (replay.IsStarted() && replay.StartFen() != kStartFen) {
        game.tags.emplace_back("SetUp", "1");
        game.tags.emplace_back("FEN", replay.StartFen());
    }
    // How a finished game ended, beside its result.
    if (match != nullptr && match->IsOver() && !match->Outcome().termination.empty())
        game.tags.emplace_back("Termination", match->Outcome().termination);
    const GameClock* clocks = Clocks();
    if (clocks != nullptr)
        game.tags.emplace_back("TimeControl", clocks->Control().StoredForm());
    game.moves = replay.SanMoves();
    if (clocks != nullptr)
        for (const double reading : clocks->MoverReadings())
            game.comments.push_back("[%clk " + PgnClockText(reading) + "]");
    return ChessEngine::WritePgn(game);
}

// The result is null without a match, without a clock, or when the clock is not a MatchClock, so
// callers must test it. The pointer is borrowed from the match.
const GameClock* GameRecord::Clocks() const {
    const MatchController* match = controller.Get();
    auto* clocks = match != nullptr ? dynamic_cast<MatchClock*>(match->clock.Get()) : nullptr;
    return clocks != nullptr ? clocks->Clock() : nullptr;
}

std::string GameRecord::SavePgn() {
    // Binds first, so a save made before the first Update still contains the game if the match
    // already has a position.
    Bind();
    const std::string text = Pgn();
    const std::tm now = LocalNow();
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Platform::Application::DataDir()) / "games";
    const std::string stem = Formatted(now, "%Y-%m-%d-%H%M%S");
    std::string shown;
    std::string path;
    try {
        fs::create_directories(folder);
        fs::path file = folder / (stem + ".pgn");
        // A second save within the same second gets "-2" after the time, a third "-3", so an
        // existing game is not overwritten.
        for (int n = 2; fs::exists(file); ++n)
            file = folder / (stem + "-" + std::to_string(n) + ".pgn");
        // Written whole under another name first, so a full disk never leaves half a game.
        const fs::path partial = file.string() + ".part";
        {
            // The inner block closes the stream before the rename. The flush pushes buffered text
            // out first, so a write error shows in the stream's state while it can still be
            // reported.
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << text;
            out.flush();
            if (!out)
                throw std::runtime_error("cannot write " + partial.string());
        }
        fs::rename(partial, file);
        path = file.string();
        shown = "Saved games/" + file.filename().string();
        if (Platform::Clipboard::SetText(text))
            shown += " (copied)";
        Platform::Log::Write("game saved to " + path);
    } catch (const std::exception& e) {
        shown = "Could not save the game.";
        Platform::Log::Warning(std::string("saving the game: ") + e.what());
        // The path may already be set if a step after the rename threw, and an empty path is how
        // the caller learns of a failure.
        path.clear();
    }
    if (Platform::Text* saved = savedText.Get())
        saved->text = shown;
    return path;
}

}  // namespace Assets::Project::Kestrix
