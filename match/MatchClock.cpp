/*
 * Feeds elapsed time into a GameClock and ends the match when a side runs out. Update charges a
 * person frame by frame, while a computer's turn is bracketed by ThinkStarted and ThinkEnded and
 * charged once, at the end. Both paths lead to Flag, which hands the result to the match
 * controller. The queries and hooks go through Clock(), which sets the clocks up on first use, and
 * MovePlayed and TakenBack keep them in step with the moves on the board.
 */
#include "match/MatchClock.h"

#include <cstdio>
#include <string>

#include "match/ComputerPlayer.h"
#include "match/MatchController.h"
#include "match/SavedGame.h"
#include "match/TimedSearch.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Color;

void MatchClock::Bind() {
    if (bound)
        return;
    const MatchController* match = controller.Get();
    // Until the match has its board, bound stays false and the next call tries again.
    if (match == nullptr || !match->SharedBoard())
        return;
    // Set before the time control is known, so a game without one is not looked up again at each
    // call.
    bound = true;
    const auto& resumed = match->ResumedClocks();
    const std::optional<TimeControl> control =
        resumed ? TimeControl::Parse(resumed->timeControl) : StoredTimeControl();
    if (!control)
        return;
    const std::string& fen = match->StartFen();
    const auto space = fen.find(' ');
    // The second field of a FEN names the side to move. Only " b " right after the first space
    // gives Black the first clock; anything else gives it to White.
    const Color first = space != std::string::npos && fen.compare(space, 3, " b ") == 0
                            ? ChessEngine::Black
                            : ChessEngine::White;
    clock.emplace(*control, first);
    if (!resumed)
        return;
    const std::size_t moves = match->ResumedMoves().size();
    std::vector<double> readings = resumed->afterMoves;
    if (readings.size() != moves) {
        Platform::Log::Warning("The resumed game keeps " + std::to_string(readings.size()) +
                               " clock readings for " + std::to_string(moves) +
                               " moves; the clocks go on from what it has");
        // With 3 readings for 5 moves and a base of 300 s, two readings of 300 are added; with 6
        // readings the last is dropped.
        readings.resize(moves, static_cast<double>(control->baseSeconds));
    }
    clock->Restore(readings, {resumed->white, resumed->black});
}

const GameClock* MatchClock::Clock() {
    Bind();
    return clock ? &*clock : nullptr;
}

bool MatchClock::Paused() {
    return Platform::Application::InBackground() || Platform::Runtime::Current().Ui().ModalShown();
}

double MatchClock::Shown(Color side) {
    if (Clock() == nullptr)
        return 0.0;
    double left = clock->Left(side);
    if (thinking == side) {
        const double thought =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - thinkStart).count();
        // GameClock is charged only when the think ends, so the running part is taken off here.
        // With 60 s left, a think begun 4 s ago and 1 s of pause, 57 is shown.
        left -= std::max(0.0, thought - pausedDuringThink);
    }
    return std::max(0.0, left);
}

bool MatchClock::Running(Color side) {
    const MatchController* match = controller.Get();
    return Clock() != nullptr && match != nullptr && !match->IsOver() &&
           clock->SideOnTurn() == side;
}

void MatchClock::Update() {
    MatchController* match = controller.Get();
    if (Clock() == nullptr || match == nullptr || match->IsOver())
        return;
    const Color side = clock->SideOnTurn();
    if (thinking) {
        if (Paused())
            pausedDuringThink += static_cast<double>(Platform::Time::UnscaledDeltaTime());
        // A search that has used up the whole clock is of no use: told to stop, its move comes
        // back at once and the clock is found run out.
        if (Shown(*thinking) <= 0.0)
            if (auto* bot = dynamic_cast<ComputerPlayer*>(match->Players()[*thinking].get()))
                bot->StopSearch();
        // No time is spent here during a think; ThinkEnded charges it and finds the fallen clock.
        return;
    }
    const IPlayer* player = match->Players()[side].get();
    if (player == nullptr || !player->IsHuman() || !match->TakesPersonInput() || Paused())
        return;
    const double spent = static_cast<double>(Platform::Time::DeltaTime());
    clock->Spend(side, spent);
    if (clock->IsUp(side)) {
        Flag(side);
        return;
    }
    sinceKept += spent;
    // With frames of 0.016 s and keepEvery at 0.1, the seventh frame reaches 0.112 and writes the
    // clocks.
    if (sinceKept >= keepEvery)
        KeepStandingClocks();
}

void MatchClock::Flag(Color side) {
    MatchController* match = controller.Get();
    if (match == nullptr || match->IsOver())
        return;
    const TimeForfeit forfeit = TimeForfeitOf(match->Board(), side);
    Platform::Log::Write(std::string("clock: ") + ColourWord(side) + "'s time is up after " +
                         std::to_string(clock->MovesPlayed()) + " moves");
    match->EndWith(forfeit.text, forfeit.outcome);
}

void MatchClock::KeepStandingClocks() {
    // Reset even when the scene keeps no saved game, so the scene is looked up once per interval
    // and not on each frame.
    sinceKept = 0.0;
    if (!SavedGameFile::IsResumableScene(Platform::SceneManager::GetActiveScene().Name()))
        return;
    SavedGameFile::KeepStandingClocks(clock->MovesPlayed(), clock->Now().white, clock->Now().black);
}

std::optional<double> MatchClock::ThinkBudgetSeconds(Color side) {
    if (Clock() == nullptr)
        return std::nullopt;
    return ThinkShareSeconds(clock->Left(side), clock->Control().incrementSeconds);
}

void MatchClock::ThinkStarted(Color side) {
    if (Clock() == nullptr)
        return;
    thinking = side;
    thinkStart = std::chrono::steady_clock::now();
    pausedDuringThink = 0.0;
}

void MatchClock::ThinkEnded(Color side, const ThinkReport& think) {
    if (Clock() == nullptr)
        return;
    // Cleared before the charge, or Shown would take the same think off twice. A think of 5.0 s
    // with 2.0 s of pause costs 3.0 s.
    thinking.reset();
    const double charged = std::max(0.0, think.realSeconds - pausedDuringThink);
    clock->Spend(side, charged);
    char line[160];
    std::snprintf(line, sizeof line, "clock: %s thought %.3f s, depth %d of %d, %.1f s left",
                  ColourWord(side), charged, think.depthReached, think.depthLimit,
                  clock->Left(side));
    Platform::Log::Write(line);
    if (clock->IsUp(side))
        Flag(side);
}

void MatchClock::MovePlayed() {
    if (Clock() == nullptr)
        return;
    clock->MovePlayed();
    sinceKept = 0.0;
}

void MatchClock::TakenBack(std::size_t movesLeft) {
    if (Clock() == nullptr)
        return;
    clock->TakeBackTo(movesLeft);
    sinceKept = 0.0;
}

}  // namespace Assets::Project::Kestrix
