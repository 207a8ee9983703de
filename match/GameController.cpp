/*
 * Runs the match as one coroutine: each pass of MatchLoop opens a turn, asks the player on turn
 * for a move and plays it, until BeginTurn reports an end or an exception stops it. Outside
 * "PvsP", `next` and `pauseOver` space out computer moves: playing one clears `next`, and
 * delaytochange sets it again two seconds later and wakes a loop that waits with a held move.
 * Start must prepare the match before the loop begins, because the loop reads the board and the
 * players at once.
 */
#include "match/GameController.h"

#include <exception>

#include "engine/Playability.h"
#include "match/Players.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

void GameController::Start() {
    sceneName = Platform::SceneManager::GetActiveScene().Name();
    try {
        PrepareMatch(StartPosition(sceneName));
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("GameController: no match: ") + e.what());
        return;
    }
    StartGame();
}

// Only the scene named "Practices" reads the stored position; a text that throws while being
// parsed and a board that NormalisePosition objects to both end in the standard position, with a
// warning.
std::shared_ptr<ChessBoard> GameController::StartPosition(const std::string& sceneName) {
    if (sceneName != "Practices")
        return std::make_shared<ChessBoard>(kStartFen);
    const std::string stored = Platform::PlayerPrefs::GetString("Boardno");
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

void GameController::StartGame() {
    StartTask(MatchLoop());
}

Platform::Task<void> GameController::MatchLoop() {
    try {
        for (;;) {
            if (BeginTurn())
                co_return;
            IPlayer* player = OnTurn();
            if (!player->IsHuman()) {
                // No undo while a search runs on the board.
                SetBackButtonVisible(false);
                Move move;
                // The key ties the held move to its position: if the board has changed during the
                // wait, the keys differ and a new search runs.
                if (heldMove && heldKey == Board().StateKey)
                    move = *heldMove;
                else
                    move = co_await player->CalculateNextMove();
                heldMove.reset();
                if (sceneName == "PvsP") {
                    PlayComputerMove(move);
                } else if (next) {
                    // With two computers, the first plays at 0 s and clears `next`. If the second
                    // finds its move after 0.5 s, it is held until the release at 2 s; the next
                    // pass takes it without searching again.
                    PlayComputerMove(move);
                    next = false;
                    // A search longer than the pause leaves the count at one. Kept, it would end
                    // the next wait at once, while `next` is still false.
                    pauseOver.TryWait();  // a release nobody waited for is stale
                    StartRoutine(delaytochange(2));
                } else {
                    heldMove = move;
                    heldKey = Board().StateKey;
                    co_await pauseOver.WaitAsync();
                }
            } else {
                co_await player->CalculateNextMove();
                SetBackButtonVisible(true);
                co_await player->SelectPiece();
                // A wait that ends with nothing selected skips the move, and the loop asks again
                // for whoever is on turn.
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        EndByError(e.what());
    }
}

Platform::Routine GameController::delaytochange(int v) {
    co_await Platform::WaitForSeconds{static_cast<float>(v)};
    // Set before the release, so that the woken loop finds the pause over and does not hold its
    // move a second time.
    next = true;
    if (pauseOver.CurrentCount() == 0)
        pauseOver.Release();
}

void GameController::SetBackButtonVisible(bool visible) {
    if (Platform::GameObject* button = backButton.Get())
        button->SetActive(visible);
}

// The cast gives null both for an unset reference and for a component without the interface, so
// callers of these four accessors have to check the result.
IMatchTexts* GameController::Texts() const {
    return dynamic_cast<IMatchTexts*>(UiController.Get());
}
IPieceObjects* GameController::PieceObjects() const {
    return dynamic_cast<IPieceObjects*>(Spawner.Get());
}
IPieceHighlight* GameController::Highlight() const {
    return dynamic_cast<IPieceHighlight*>(Visualizer.Get());
}
IBoardInputGate* GameController::InputGate() const {
    return dynamic_cast<IBoardInputGate*>(EventManager.Get());
}

std::unique_ptr<IPlayer> GameController::MakeHuman(const std::string& name) {
    return std::make_unique<Human>(*this, name);
}
std::unique_ptr<IPlayer> GameController::MakeComputer(const std::string& name, int depth) {
    return std::make_unique<Bot>(*this, name, depth);
}

}  // namespace Assets::Project::Kestrix
