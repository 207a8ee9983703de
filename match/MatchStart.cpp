// The start of a match: the position and the players the scene's settings name.
#include <exception>
#include <stdexcept>

#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "match/Dependency/SceneLoading.h"
#include "match/MatchController.h"
#include "match/StoredDepth.h"
#include "match/StoredKeys.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ::Kestrix::Dependency::InjectionContext;
using ::Kestrix::Dependency::SceneLoading;
using ::Kestrix::Dependency::SceneLoading1;

namespace {

// The stored practice position made playable (castling rights no king and rook back are
// dropped); a stored text that still cannot be played gives the standard position and a log line.
std::shared_ptr<ChessBoard> StoredPractice() {
    const std::string stored = StoredKeys::PracticeFen.Get();
    if (const auto malformed = ChessEngine::CheckFenForm(stored)) {
        Platform::Log::Write("Practices: \"" + stored + "\": " + *malformed +
                             ". Starting from the standard position.");
        return std::make_shared<ChessBoard>(kStartFen);
    }
    try {
        auto practice = std::make_shared<ChessBoard>(stored);
        const auto problem = ChessEngine::NormalisePosition(*practice);
        if (!problem)
            return practice;
        Platform::Log::Warning("Practices: \"" + stored + "\": " + *problem +
                               " Starting from the standard position.");
    } catch (const std::exception& e) {
        Platform::Log::Warning("Practices: \"" + stored + "\": " + e.what() +
                               " Starting from the standard position.");
    }
    return std::make_shared<ChessBoard>(kStartFen);
}

// The game the custom-game panel filed: its board, with the filed kinds and depths of the players
// made the stored settings the match reads. Nothing when none was filed or it cannot be played
// (logged); the filing is used up either way.
std::shared_ptr<ChessBoard> TakeFiledGame() {
    using Names = SceneLoading1::Parameters;
    InjectionContext& store = SceneLoading1::Context();
    if (!store.Contains(Names::Board))
        return nullptr;
    std::shared_ptr<ChessBoard> board;
    try {
        board = store.Resolve<std::shared_ptr<ChessBoard>>(Names::Board);
        if (!board)
            throw std::invalid_argument("no board was filed");
        if (const auto problem = ChessEngine::CheckPlayable(*board))
            throw std::invalid_argument(*problem);
        // The players come from the stored settings; the filed choices become those settings,
        // as a start from the menu's other panels writes them.
        for (const bool white : {true, false}) {
            const std::string choice =
                store.Resolve<std::string>(white ? Names::WhiteChoice : Names::BlackChoice);
            const int depth = store.Resolve<int>(white ? Names::WhiteDepth : Names::BlackDepth);
            const bool human = choice == "Human";
            (white ? StoredKeys::WhiteChoice : StoredKeys::BlackChoice)
                .Set(human ? "Human" : "Bot");
            (white ? StoredKeys::WhiteMatchDepth : StoredKeys::BlackMatchDepth)
                .Set(human ? 0 : depth);
        }
        const std::string whiteName = StoredKeys::WhitePlayerName.Get();
        const std::string blackName = StoredKeys::BlackPlayerName.Get();
        if (whiteName.empty() || blackName.empty() || whiteName == blackName) {
            StoredKeys::WhitePlayerName.Set("White");
            StoredKeys::BlackPlayerName.Set("Black");
        }
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("Game: the filed game cannot be played: ") + e.what());
        board = nullptr;
    }
    // The board is played on from now on; a later start of this scene must not find it again.
    store.Clear();
    return board;
}

// A filed depth brought into the depths the search takes, with a log line when it had to be.
int UsableDepth(int filed, const char* colour) {
    if (filed >= kMinDepth && filed <= kMaxDepth)
        return filed;
    const int depth = filed < kMinDepth ? kMinDepth : kMaxDepth;
    Platform::Log::Warning(std::string("PvsPAnim: the ") + colour + " computer's depth " +
                           std::to_string(filed) + " is outside " + std::to_string(kMinDepth) +
                           ".." + std::to_string(kMaxDepth) + "; it searches to depth " +
                           std::to_string(depth) + ".");
    return depth;
}

// The position the custom-game panel filed; std::exception (named in its message) when none was
// filed or it cannot be played.
std::shared_ptr<ChessBoard> FiledPosition() {
    auto board = SceneLoading::Context().Resolve<std::shared_ptr<ChessBoard>>(
        SceneLoading::Parameters::Board);
    if (!board)
        throw std::invalid_argument("no position was filed");
    if (const auto problem = ChessEngine::CheckPlayable(*board))
        throw std::invalid_argument(*problem);
    return board;
}

// The players the custom-game panel filed with its position; std::exception when none were.
MatchChoices FiledPlayers(MatchPlayers from) {
    using Names = SceneLoading::Parameters;
    const bool named = from == MatchPlayers::PanelWithStoredNames;
    InjectionContext& store = named ? SceneLoading::Context() : SceneLoading1::Context();
    MatchChoices choices;
    choices.whiteChoice = store.Resolve<std::string>(Names::WhiteChoice);
    choices.blackChoice = store.Resolve<std::string>(Names::BlackChoice);
    const int whiteDepth = store.Resolve<int>(Names::WhiteDepth);
    const int blackDepth = store.Resolve<int>(Names::BlackDepth);
    choices.whiteDepth =
        choices.whiteChoice == "Human" ? whiteDepth : UsableDepth(whiteDepth, "white");
    choices.blackDepth =
        choices.blackChoice == "Human" ? blackDepth : UsableDepth(blackDepth, "black");
    if (named) {
        choices.whiteName = StoredKeys::WhitePlayerName.Get();
        choices.blackName = StoredKeys::BlackPlayerName.Get();
    } else {
        choices.whiteName = "White player";
        choices.blackName = "Black player";
    }
    return choices;
}

}  // namespace

void MatchController::Start() {
    // With distance pauses even the first computer move waits for the pause of the start.
    computerMayMove = Settings.pacing != ComputerPacing::DistancePauses;
    MatchChoices choices;
    std::shared_ptr<ChessBoard> position = TakeStartPosition(choices);
    if (!position)
        return;
    try {
        if (Settings.start == MatchStart::TypedPosition && Settings.players != MatchPlayers::Stored)
            PrepareMatch(std::move(position), choices);
        else
            PrepareMatch(std::move(position));
    } catch (const std::exception& e) {
        Platform::Log::Error(Settings.logName + ": no match: " + e.what());
        return;
    }
    if (Settings.characters)
        StartRoutine(WatchCharacters());
    StartGame();
}

std::shared_ptr<ChessBoard> MatchController::TakeStartPosition(MatchChoices& choices) {
    try {
        switch (Settings.start) {
            case MatchStart::Standard:
                return std::make_shared<ChessBoard>(Settings.startFen);
            case MatchStart::StoredPractice:
                return StoredPractice();
            case MatchStart::FiledGame:
                if (auto filed = TakeFiledGame())
                    return filed;
                return std::make_shared<ChessBoard>(kStartFen);
            case MatchStart::TypedPosition:
                break;
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(Settings.logName + ": no match: " + e.what());
        return nullptr;
    }
    std::shared_ptr<ChessBoard> board;
    try {
        board = FiledPosition();
        if (Settings.players != MatchPlayers::Stored)
            choices = FiledPlayers(Settings.players);
    } catch (const std::exception& e) {
        // Started some other way than from the custom-game panel: there is nothing to play.
        const std::string sceneName = Platform::SceneManager::GetActiveScene().Name();
        Platform::Log::Error(Settings.logName + ": the scene \"" + sceneName +
                             "\" starts from the position and players of the custom-game panel, "
                             "and none were filed (" +
                             e.what() + "); back to the main menu.");
        try {
            Platform::SceneManager::LoadScene(Settings.sceneToGoBack);
        } catch (const std::exception& load) {
            Platform::Log::Error(Settings.logName + ": " + load.what());
        }
        return nullptr;
    }
    // The board is played on from now on; a later start of this scene must not find it again.
    SceneLoading::Context().Clear();
    SceneLoading1::Context().Clear();
    return board;
}

}  // namespace Assets::Project::Kestrix
