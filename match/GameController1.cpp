/*
 * Drives a match whose moves are shown by moving characters, with two coroutines side by side.
 * MatchLoop takes turns and goes to sleep on a semaphore when a computer move or a person's turn
 * has to wait; WatchReadiness looks at the flags and characters once a frame and wakes it. They
 * share `heldMove` and `waitingForStand`, which tell the watcher what the loop is waiting for.
 * Selections and moves pass through RaiseFlagFor first, so the readiness flags stand before the
 * shared steps run.
 */
#include "match/GameController1.h"

#include <exception>

#include "match/Players1.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

namespace {

// These names decide which flag holds a computer move back. In a scene with another name
// ComputerMayMove answers false, and a computer's move stays held.
constexpr const char* kWithPersonScene = "PvsPFinalAnim";
constexpr const char* kComputersScene = "BvsBFinalAnim";

// Gives the name written to the log at each turn. A null player fails both casts and is logged as
// "none".
const char* ClassNameOf(const IPlayer* player) {
    if (dynamic_cast<const Human1*>(player) != nullptr)
        return "Assets.Project.Kestrix.Human1";
    if (dynamic_cast<const Bot1*>(player) != nullptr)
        return "Assets.Project.Kestrix.Bot1";
    return "none";
}

}  // namespace

void GameController1::Start() {
    sceneName = Platform::SceneManager::GetActiveScene().Name();
    try {
        PrepareMatch(std::make_shared<ChessBoard>(StartFen));
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("GameController1: no match: ") + e.what());
        return;
    }
    // Nothing else releases the two semaphores, so without this routine a loop that has gone to
    // sleep would not wake.
    StartRoutine(WatchReadiness());
    StartGame();
}

void GameController1::StartGame() {
    StartTask(MatchLoop());
}

bool GameController1::ComputerMayMove() const {
    // A move shown while a character still walks or fights would find the board and the
    // characters apart (two computers in the scene for a person raise no pause of their own).
    if (CharactersBusy())
        return false;
    const IMoveReadiness* flags = Readiness();
    // A missing readiness component counts as ready; only the check on the characters then holds
    // the move.
    if (sceneName == kWithPersonScene)
        return flags == nullptr || !flags->GetPause();
    if (sceneName == kComputersScene)
        return flags == nullptr || !flags->GetBotmove();
    return false;
}

Platform::Task<void> GameController1::MatchLoop() {
    try {
        for (;;) {
            // Closed at the start of each pass, so touches are refused between turns and during a
            // computer's turn until a person's turn opens again.
            personTurnOpen = false;
            if (BeginTurn())
                co_return;
            IPlayer* player = OnTurn();
            Platform::Log::Write(ClassNameOf(player));
            if (!player->IsHuman()) {
                Move move;
                // After a wait the loop comes back here for the same turn. An equal key means the
                // board is unchanged and the found move still fits; after a take-back the keys
                // differ and the search is repeated.
                if (heldMove && heldKey == Board().StateKey)
                    move = *heldMove;
                else
                    move = co_await player->CalculateNextMove();
                heldMove.reset();
                // Asked after the search, since the flags and characters can change while it runs.
                if (ComputerMayMove()) {
                    BotMove(move);
                } else {
                    // Kept for this position, and played once the characters let it go.
                    heldMove = move;
                    heldKey = Board().StateKey;
                    // The order matters: `heldMove` is already set, so the watcher may release
                    // from the next frame on, and the old count is drained before the wait rather
                    // than after it.
                    readyAgain.TryWait();  // a release nobody waited for is stale
                    co_await readyAgain.WaitAsync();
                }
            } else {
                co_await player->CalculateNextMove();
                // The turn line and the touches wait until the move before has been shown.
                while (CharactersBusy()) {
                    waitingForStand = true;
                    charactersStand.TryWait();  // a release nobody waited for is stale
                    co_await charactersStand.WaitAsync();
                }
                waitingForStand = false;
                // From here TakesPersonInput can answer true; it stays closed while the characters
                // finish the move before.
                personTurnOpen = true;
                co_await player->SelectPiece();
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("Match loop ended by an error: ") + e.what());
    }
}

Platform::Routine GameController1::WatchReadiness() {
    for (;;) {
        co_await Platform::NextFrame{};
        // The count is tested because the semaphore holds one release at most, while this
        // condition can stay true for several frames before the loop has run.
        if (heldMove && ComputerMayMove() && readyAgain.CurrentCount() == 0)
            readyAgain.Release();
        if (waitingForStand && !CharactersBusy() && charactersStand.CurrentCount() == 0)
            charactersStand.Release();
    }
}

bool GameController1::CharactersBusy() const {
    const auto* motion = dynamic_cast<const IPieceMotion*>(Spawner.Get());
    return motion != nullptr && motion->AnyCharacterBusy();
}

// The characters are checked again here, because one may start to move after the turn has opened.
bool GameController1::TakesPersonInput() const {
    const IPlayer* player = OnTurn();
    return personTurnOpen && !IsOver() && player != nullptr && player->IsHuman() &&
           !CharactersBusy();
}

// A person raises `Pause` by selecting and nothing by moving; a computer raises `botmove` at
// either step. Nothing here clears a flag.
void GameController1::RaiseFlagFor(const IPlayer* player, bool selecting) {
    IMoveReadiness* flags = Readiness();
    if (flags == nullptr || player == nullptr)
        return;
    if (player->IsHuman()) {
        if (selecting)
            flags->SetPause(true);
    } else {
        flags->SetBotmove(true);
    }
}

void GameController1::SelectPiece(int sq120) {
    RaiseFlagFor(OnTurn(), true);
    MatchController::SelectPiece(sq120);
}

void GameController1::DoMove(int sq120) {
    // The player is read before the shared step, because a move played there can pass the turn to
    // the other side.
    RaiseFlagFor(OnTurn(), false);
    MatchController::DoMove(sq120);
}

void GameController1::BotMove(const Move& move) {
    // An empty move gives the characters nothing to show, so it must not raise `botmove` and hold
    // up the next computer move.
    if (!move.IsNone())
        RaiseFlagFor(OnTurn(), false);
    // Plays the move as found (an under-promotion stays one) through the selection and move
    // steps every controller shares.
    PlayComputerMove(move);
}

IMatchTexts* GameController1::Texts() const {
    return dynamic_cast<IMatchTexts*>(UiController.Get());
}
IPieceObjects* GameController1::PieceObjects() const {
    return dynamic_cast<IPieceObjects*>(Spawner.Get());
}
IPieceHighlight* GameController1::Highlight() const {
    return dynamic_cast<IPieceHighlight*>(Visualizer.Get());
}
IBoardInputGate* GameController1::InputGate() const {
    return dynamic_cast<IBoardInputGate*>(EventManager.Get());
}
IMoveReadiness* GameController1::Readiness() const {
    return dynamic_cast<IMoveReadiness*>(currentwap.Get());
}

std::unique_ptr<IPlayer> GameController1::MakeHuman(const std::string& name) {
    return std::make_unique<Human1>(*this, name);
}
std::unique_ptr<IPlayer> GameController1::MakeComputer(const std::string& name, int depth) {
    return std::make_unique<Bot1>(*this, name, depth);
}

}  // namespace Assets::Project::Kestrix
