/*
 * Picks a board, hands it to the base controller and then runs the match as one coroutine that
 * takes turns until the game ends or an exception stops it. Computer and human turns share that
 * loop, but only computer turns use the pause. The pause runs as a separate routine and meets the
 * loop through two shared members, the `computerMayMove` flag and the `pauseOver` semaphore. Start
 * must have prepared the match before StartGame launches the loop.
 */
#include "match/PlainMatch.h"

#include <exception>

#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "match/ComputerPlayer.h"
#include "match/Dependency/SceneLoading.h"
#include "match/HumanPlayer.h"
#include "match/StoredKeys.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

void PlainMatch::Start() {
    try {
        std::shared_ptr<ChessBoard> filed =
            Settings.start == PlainStart::FiledGame ? TakeFiledGame() : nullptr;
        // With no filed game this falls through to StartPosition, which gives the standard board
        // for FiledGame as well.
        PrepareMatch(filed ? std::move(filed) : StartPosition(Settings.start));
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("GameController: no match: ") + e.what());
        return;
    }
    StartGame();
}

std::shared_ptr<ChessBoard> PlainMatch::StartPosition(PlainStart start) {
    if (start != PlainStart::StoredPractice)
        return std::make_shared<ChessBoard>(kStartFen);
    const std::string stored = StoredKeys::PracticeFen.Get();
    // The text form is checked before a board is built from it. Later failures, whether reported
    // or thrown, end at the same standard position.
    if (const auto malformed = ChessEngine::CheckFenForm(stored)) {
        Platform::Log::Write("Practices: \"" + stored + "\": " + *malformed +
                             ". Starting from the standard position.");
        return std::make_shared<ChessBoard>(kStartFen);
    }
    try {
        auto practice = std::make_shared<ChessBoard>(stored);
        // This may change the board it is given, so the same object is returned afterwards.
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

std::shared_ptr<ChessBoard> PlainMatch::TakeFiledGame() {
    using Names = ::Kestrix::Dependency::SceneLoading1::Parameters;
    ::Kestrix::Dependency::InjectionContext& store =
        ::Kestrix::Dependency::SceneLoading1::Context();
    if (!store.Contains(Names::Board))
        return nullptr;
    std::shared_ptr<ChessBoard> board;
    try {
        board = store.Resolve<std::shared_ptr<ChessBoard>>(Names::Board);
        if (!board)
            throw std::invalid_argument("no board was filed");
        // Tested before the loop below writes anything, so an unplayable board leaves the stored
        // settings as they were.
        if (const auto problem = ChessEngine::CheckPlayable(*board))
            throw std::invalid_argument(*problem);
        // The players come from the stored settings; the filed choices become those settings,
        // as a start from the menu's other panels writes them.
        for (const bool white : {true, false}) {
            const std::string choice =
                store.Resolve<std::string>(white ? Names::WhiteChoice : Names::BlackChoice);
            const int depth = store.Resolve<int>(white ? Names::WhiteDepth : Names::BlackDepth);
            // Any choice other than "Human" counts as a computer. A human's depth is stored as 0
            // whatever was filed: "Human" with 4 gives 0, "Bot" with 4 keeps 4.
            const bool human = choice == "Human";
            (white ? StoredKeys::WhiteChoice : StoredKeys::BlackChoice)
                .Set(human ? "Human" : "Bot");
            (white ? StoredKeys::WhiteMatchDepth : StoredKeys::BlackMatchDepth)
                .Set(human ? 0 : depth);
        }
        const std::string whiteName = StoredKeys::WhitePlayerName.Get();
        const std::string blackName = StoredKeys::BlackPlayerName.Get();
        // Both names are replaced together, even if only one is empty, so the two sides end up
        // with different names.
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

void PlainMatch::StartGame() {
    StartTask(MatchLoop());
}

Platform::Task<void> PlainMatch::MatchLoop() {
    try {
        for (;;) {
            if (BeginTurn()) {
                // The finished game can still be taken back.
                SetBackButtonVisible(true);
                co_return;
            }
            // Asked anew on each pass, because a pass can end without a move having been played.
            IPlayer* player = OnTurn();
            if (!player->IsHuman()) {
                computerTurn = true;
                // No undo while a search runs on the board.
                SetBackButtonVisible(false);
                const Move move = co_await MoveForThisPosition(*player);
                if (!Settings.pauseAfterComputerMove) {
                    PlayComputerMove(move);
                } else if (computerMayMove) {
                    PlayComputerMove(move);
                    computerMayMove = false;
                    // If the pause ended during a human's turn, the semaphore still counts 1. Left
                    // there, it would let the next held move through its wait at once, before the
                    // new pause is over.
                    pauseOver.TryWait();  // a release nobody waited for is stale
                    StartRoutine(PauseThenLetGo(2));
                } else {
                    // The move is not played here. After the wait the loop begins the same turn
                    // again, gets the held move back and finds `computerMayMove` true.
                    HoldMove(move);
                    co_await pauseOver.WaitAsync();
                }
                computerTurn = false;
            } else {
                co_await player->CalculateNextMove();
                SetBackButtonVisible(true);
                co_await player->SelectPiece();
                // With no piece selected, DoMove is skipped and the loop starts the turn again.
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        // An exception can leave the computer branch before its own reset, which would keep
        // ComputerMoveInProgress true after the match has stopped.
        computerTurn = false;
        EndByError(e.what());
    }
}

Platform::Routine PlainMatch::PauseThenLetGo(int seconds) {
    co_await Platform::WaitForSeconds{static_cast<float>(seconds)};
    // Set before the release, so the resumed loop already sees that it may play. The count test
    // keeps the semaphore within its maximum of 1.
    computerMayMove = true;
    if (pauseOver.CurrentCount() == 0)
        pauseOver.Release();
}

void PlainMatch::SetBackButtonVisible(bool visible) {
    if (Platform::GameObject* button = backButton.Get())
        button->SetActive(visible);
}

}  // namespace Assets::Project::Kestrix
