// The match loop: whoever is on turn is asked for a move until the game is over, a computer's
// move paced as the scene's settings say.
#include <exception>

#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "platform/log/Log.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

float MatchController::PauseFor(float asked) {
    if (asked > 5.0f && asked < 9.0f)
        return 10.0f;
    if (asked > 9.0f && asked < 13.0f)
        return 15.0f;
    if (asked > 15.0f && asked < 20.0f)
        return 20.0f;
    return asked;
}

void MatchController::StartGame() {
    if (Settings.pacing == ComputerPacing::DistancePauses)
        StartPause(nextPause);
    StartTask(MatchLoop());
}

Platform::Task<void> MatchController::MatchLoop() {
    try {
        for (;;) {
            ClosePersonTurn();
            if (BeginTurn()) {
                // The finished game can still be taken back.
                SetBackButtonVisible(true);
                co_return;
            }
            IPlayer* player = OnTurn();
            const std::string& turnLog =
                player->IsHuman() ? Settings.personTurnLog : Settings.computerTurnLog;
            if (!turnLog.empty())
                Platform::Log::Write(turnLog);
            if (!player->IsHuman()) {
                // No undo while a search runs on the board.
                SetBackButtonVisible(false);
                const Move move = co_await MoveForThisPosition(*player);
                if (ComputerMayMoveNow()) {
                    PlayPacedComputerMove(move);
                } else {
                    // Kept for this position, and played once the pause or the characters let
                    // it go.
                    HoldMove(move);
                    computerMayGo.TryWait();  // a release nobody waited for is stale
                    if (!ComputerMayMoveNow())
                        co_await computerMayGo.WaitAsync();
                }
            } else {
                co_await player->CalculateNextMove();
                SetBackButtonVisible(true);
                // The turn line and the touches wait until the move before has been shown.
                if (Settings.characters)
                    co_await WaitForCharactersToStand();
                co_await player->SelectPiece();
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        EndByError(e.what());
    }
}

Platform::Routine MatchController::WatchCharacters() {
    for (;;) {
        co_await Platform::NextFrame{};
        if (Settings.pacing == ComputerPacing::WaitForReadiness && HoldsMove() &&
            CharactersReadyForComputer() && computerMayGo.CurrentCount() == 0)
            computerMayGo.Release();
        LetTurnGoWhenStanding();
    }
}

bool MatchController::ComputerMayMoveNow() const {
    switch (Settings.pacing) {
        case ComputerPacing::Immediate:
            return true;
        case ComputerPacing::WaitForReadiness:
            return CharactersReadyForComputer();
        case ComputerPacing::PauseAfterMove:
        case ComputerPacing::DistancePauses:
            break;
    }
    return computerMayMove;
}

bool MatchController::CharactersReadyForComputer() const {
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

void MatchController::PlayPacedComputerMove(const Move& move) {
    const int before = movesPlayed;
    PlayComputerMove(move);
    if (movesPlayed == before)
        return;  // nothing was played: the loop asks again
    switch (Settings.pacing) {
        case ComputerPacing::PauseAfterMove:
            computerMayMove = false;
            StartPause(Settings.pauseSeconds);
            break;
        case ComputerPacing::DistancePauses:
            // The next computer move waits for a pause of its own, as long as this move went far.
            computerMayMove = false;
            StartPause(nextPause);
            break;
        case ComputerPacing::Immediate:
        case ComputerPacing::WaitForReadiness:
            break;
    }
}

void MatchController::StartPause(float seconds) {
    ++pausesPending;
    pauseRunning = true;
    StartRoutine(PauseThenLetGo(seconds));
}

Platform::Routine MatchController::PauseThenLetGo(float seconds) {
    if (Settings.pacing == ComputerPacing::DistancePauses) {
        if (seconds < kShortestPause) {
            seconds = kShortestPause;
            nextPause = kShortestPause;
        }
        seconds = PauseFor(seconds);
    }
    co_await Platform::WaitForSeconds{seconds};
    computerMayMove = true;
    pauseRunning = --pausesPending > 0;
    if (computerMayGo.CurrentCount() == 0)
        computerMayGo.Release();
}

void MatchController::SetBackButtonVisible(bool visible) {
    if (Platform::GameObject* button = backButton.Get())
        button->SetActive(visible);
}

void MatchController::RaiseFlagFor(const IPlayer* player, bool selecting) {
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

}  // namespace Assets::Project::Kestrix
