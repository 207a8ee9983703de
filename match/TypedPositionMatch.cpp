#include "match/TypedPositionMatch.h"

#include <exception>
#include <stdexcept>

#include "engine/Playability.h"
#include "match/ComputerPlayer.h"
#include "match/Dependency/SceneLoading.h"
#include "match/HumanPlayer.h"
#include "match/MoveDistance.h"
#include "match/StoredDepth.h"
#include "match/StoredKeys.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;
using ::Kestrix::Dependency::InjectionContext;
using ::Kestrix::Dependency::SceneLoading;
using ::Kestrix::Dependency::SceneLoading1;

namespace {

// The log line naming the kind of player on turn, as the scene's logs have always read.
const char* ClassNameOf(const IPlayer* player) {
    if (player == nullptr)
        return "none";
    return player->IsHuman() ? "Assets.Project.Kestrix.Human2" : "Assets.Project.Kestrix.Bot2";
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

}  // namespace

float TypedPositionMatch::PauseFor(float asked) {
    if (asked > 5.0f && asked < 9.0f)
        return 10.0f;
    if (asked > 9.0f && asked < 13.0f)
        return 15.0f;
    if (asked > 15.0f && asked < 20.0f)
        return 20.0f;
    return asked;
}

std::shared_ptr<ChessBoard> TypedPositionMatch::TakeParameters(MatchChoices& choices) const {
    using Names = SceneLoading::Parameters;
    InjectionContext& boardStore = SceneLoading::Context();
    const bool named = playersFromStoredNames;
    InjectionContext& playerStore = named ? SceneLoading::Context() : SceneLoading1::Context();
    auto board = boardStore.Resolve<std::shared_ptr<ChessBoard>>(Names::Board);
    if (!board)
        throw std::invalid_argument("no position was filed");
    if (const auto problem = ChessEngine::CheckPlayable(*board))
        throw std::invalid_argument(*problem);
    choices.whiteChoice = playerStore.Resolve<std::string>(Names::WhiteChoice);
    choices.blackChoice = playerStore.Resolve<std::string>(Names::BlackChoice);
    const int whiteDepth = playerStore.Resolve<int>(Names::WhiteDepth);
    const int blackDepth = playerStore.Resolve<int>(Names::BlackDepth);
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
    return board;
}

void TypedPositionMatch::Start() {
    sceneName = Platform::SceneManager::GetActiveScene().Name();
    MatchChoices choices;
    std::shared_ptr<ChessBoard> board;
    try {
        board = TakeParameters(choices);
    } catch (const std::exception& e) {
        // Started some other way than from the custom-game panel: there is nothing to play.
        Platform::Log::Error("BvsBGamecontroll: the scene \"" + sceneName +
                             "\" starts from the position and players of the custom-game panel, "
                             "and none were filed (" +
                             e.what() + "); back to the main menu.");
        try {
            Platform::SceneManager::LoadScene(kMenuScene);
        } catch (const std::exception& load) {
            Platform::Log::Error(std::string("BvsBGamecontroll: ") + load.what());
        }
        return;
    }
    // The board is played on from now on; a later start of this scene must not find it again.
    SceneLoading::Context().Clear();
    SceneLoading1::Context().Clear();
    OnMovePlayed([this](const Move&) {
        ++movesPlayed;
        if (const auto* spawner = dynamic_cast<const IMoveDistance*>(pieceSpawner.Get()))
            nextPause = spawner->LastMoveDistance();
    });
    try {
        PrepareMatch(std::move(board), choices);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("BvsBGamecontroll: no match: ") + e.what());
        return;
    }
    StartRoutine(WatchCharacters());
    StartGame();
}

Platform::Routine TypedPositionMatch::WatchCharacters() {
    for (;;) {
        co_await Platform::NextFrame{};
        LetTurnGoWhenStanding();
    }
}

bool TypedPositionMatch::TakesPersonInput() const {
    return PersonTurnOpen() && MatchController::TakesPersonInput() && !CharactersBusy();
}

void TypedPositionMatch::StartGame() {
    StartPause();
    StartTask(MatchLoop());
}

void TypedPositionMatch::StartPause() {
    ++pausesPending;
    pauseRunning = true;
    StartRoutine(PauseThenLetGo(nextPause));
}

Platform::Routine TypedPositionMatch::PauseThenLetGo(float seconds) {
    if (seconds < kShortestPause) {
        seconds = kShortestPause;
        nextPause = kShortestPause;
    }
    seconds = PauseFor(seconds);
    co_await Platform::WaitForSeconds{seconds};
    computerMayMove = true;
    pauseRunning = --pausesPending > 0;
    if (pauseOver.CurrentCount() == 0)
        pauseOver.Release();
}

Platform::Task<void> TypedPositionMatch::MatchLoop() {
    try {
        for (;;) {
            ClosePersonTurn();
            if (BeginTurn())
                co_return;
            IPlayer* player = OnTurn();
            Platform::Log::Write(ClassNameOf(player));
            if (!player->IsHuman()) {
                // A move found while the pause runs is kept for its position and played when
                // the pause is over, rather than searched for again.
                const Move move = co_await MoveForThisPosition(*player);
                if (computerMayMove) {
                    BotMove(move);
                } else {
                    HoldMove(move);
                    pauseOver.TryWait();  // a release nobody waited for is stale
                    if (!computerMayMove)
                        co_await pauseOver.WaitAsync();
                }
            } else {
                co_await player->CalculateNextMove();
                // The turn line and the touches wait until the move before has been shown.
                co_await WaitForCharactersToStand();
                co_await player->SelectPiece();
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Match loop ended by an error: ") + e.what());
    }
}

void TypedPositionMatch::BotMove(const Move& move) {
    const int before = movesPlayed;
    PlayComputerMove(move);
    if (movesPlayed == before)
        return;  // nothing was played: the loop asks again
    // The next computer move waits for a pause of its own, as long as this move went far.
    computerMayMove = false;
    StartPause();
}

}  // namespace Assets::Project::Kestrix
