#include "match/AnimatedMatch.h"

#include <exception>

#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

namespace {

// The log line naming the kind of player on turn, as the scene's logs have always read.
const char* ClassNameOf(const IPlayer* player) {
    if (player == nullptr)
        return "none";
    return player->IsHuman() ? "Assets.Project.Kestrix.Human1" : "Assets.Project.Kestrix.Bot1";
}

}  // namespace

void AnimatedMatch::Start() {
    try {
        PrepareMatch(std::make_shared<ChessBoard>(StartFen));
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("GameController1: no match: ") + e.what());
        return;
    }
    StartRoutine(WatchReadiness());
    StartGame();
}

void AnimatedMatch::StartGame() {
    StartTask(MatchLoop());
}

bool AnimatedMatch::ComputerMayMove() const {
    // A move shown while a character still walks or fights would find the board and the
    // characters apart (two computers in the scene for a person raise no pause of their own).
    if (CharactersBusy())
        return false;
    const IMoveReadiness* flags = Readiness();
    if (flags == nullptr)
        return true;
    return Settings.computerWaitsOn == ComputerWaitsOn::PersonsMove ? !flags->GetPause()
                                                                    : !flags->GetBotmove();
}

Platform::Task<void> AnimatedMatch::MatchLoop() {
    try {
        for (;;) {
            ClosePersonTurn();
            if (BeginTurn())
                co_return;
            IPlayer* player = OnTurn();
            Platform::Log::Write(ClassNameOf(player));
            if (!player->IsHuman()) {
                const Move move = co_await MoveForThisPosition(*player);
                if (ComputerMayMove()) {
                    BotMove(move);
                } else {
                    // Kept for this position, and played once the characters let it go.
                    HoldMove(move);
                    readyAgain.TryWait();  // a release nobody waited for is stale
                    co_await readyAgain.WaitAsync();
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
        Platform::Log::Write(std::string("Match loop ended by an error: ") + e.what());
    }
}

Platform::Routine AnimatedMatch::WatchReadiness() {
    for (;;) {
        co_await Platform::NextFrame{};
        if (HoldsMove() && ComputerMayMove() && readyAgain.CurrentCount() == 0)
            readyAgain.Release();
        LetTurnGoWhenStanding();
    }
}

bool AnimatedMatch::TakesPersonInput() const {
    return PersonTurnOpen() && MatchController::TakesPersonInput() && !CharactersBusy();
}

void AnimatedMatch::RaiseFlagFor(const IPlayer* player, bool selecting) {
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

void AnimatedMatch::BeforeSelecting() {
    RaiseFlagFor(OnTurn(), true);
}

void AnimatedMatch::BeforeMoving() {
    RaiseFlagFor(OnTurn(), false);
}

void AnimatedMatch::AfterTakeBack() {
    if (IMoveReadiness* flags = Readiness())
        flags->SetPause(false);
}

void AnimatedMatch::BotMove(const Move& move) {
    // Plays the move as found (an under-promotion stays one) through the selection and move
    // steps every controller shares.
    PlayComputerMove(move);
}

IMoveReadiness* AnimatedMatch::Readiness() const {
    return dynamic_cast<IMoveReadiness*>(readinessFlags.Get());
}

}  // namespace Assets::Project::Kestrix
