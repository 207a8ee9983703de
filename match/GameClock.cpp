/*
 * Keeps both sides' remaining seconds and a snapshot for each move, so moves can be taken back.
 * positions[n] holds both clocks after n moves, which makes it one longer than afterMoves, whose
 * length also tells who is on turn.
 */
#include "match/GameClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Assets::Project::Kestrix {

using ChessEngine::Color;

GameClock::GameClock(TimeControl control, Color firstMover)
    : control(control), firstMover(firstMover) {
    now.white = now.black = static_cast<double>(control.baseSeconds);
    positions.push_back(now);
}

double GameClock::Left(Color side) const {
    return side == ChessEngine::White ? now.white : now.black;
}

Color GameClock::MoverOf(std::size_t move) const {
    return move % 2 == 0
               ? firstMover
               : (firstMover == ChessEngine::White ? ChessEngine::Black : ChessEngine::White);
}

Color GameClock::SideOnTurn() const {
    return MoverOf(afterMoves.size());
}

void GameClock::Spend(Color side, double seconds) {
    double& left = LeftOf(side);
    // Negative time adds nothing, and spending 5 from 3 leaves 0.
    left = std::max(0.0, left - std::max(0.0, seconds));
}

void GameClock::MovePlayed() {
    // Taken before the push below, which passes the turn to the other side.
    const Color mover = SideOnTurn();
    double& left = LeftOf(mover);
    left += static_cast<double>(control.incrementSeconds);
    afterMoves.push_back(left);
    positions.push_back(now);
}

void GameClock::TakeBackTo(std::size_t moves) {
    // After three moves there are four snapshots: 1 restores the clocks after the first move, 3
    // undoes time spent since the third, and 4 is ignored.
    if (moves >= positions.size())
        return;
    now = positions[moves];
    positions.resize(moves + 1);
    afterMoves.resize(moves);
}

void GameClock::Restore(const std::vector<double>& moverReadings, const ClockReadings& standing) {
    now.white = now.black = static_cast<double>(control.baseSeconds);
    positions.assign(1, now);
    afterMoves.clear();
    for (const double reading : moverReadings) {
        // SideOnTurn depends on afterMoves, so the reading must be stored before it is pushed.
        LeftOf(SideOnTurn()) = std::max(0.0, reading);
        afterMoves.push_back(std::max(0.0, reading));
        positions.push_back(now);
    }
    // Set last, because the time standing may be lower than at the last move's snapshot.
    now.white = std::max(0.0, standing.white);
    now.black = std::max(0.0, standing.black);
}

std::string ClockText(double seconds) {
    seconds = std::max(0.0, seconds);
    char text[32];
    if (seconds < 10.0) {
        // The small addend absorbs rounding: 0.3 - 0.1 falls just under 0.2 and would otherwise
        // show as 0:00.1.
        const int tenths = static_cast<int>(std::floor(seconds * 10.0 + 1e-9));
        std::snprintf(text, sizeof text, "0:%02d.%d", tenths / 10, tenths % 10);
        return text;
    }
    const long whole = static_cast<long>(std::floor(seconds));
    // 3725 seconds gives 1:02:05, 75 gives 1:15.
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// Hours are written even when zero, and fractions are cut: 75.9 gives 0:01:15.
std::string PgnClockText(double seconds) {
    const long whole = static_cast<long>(std::floor(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace Assets::Project::Kestrix
