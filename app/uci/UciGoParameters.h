#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrix::Uci {

// The limits of one "go" command.
struct GoParameters {
    std::optional<int> Depth;
    std::optional<std::int64_t> MoveTime;
    std::optional<std::int64_t> WhiteTime;
    std::optional<std::int64_t> BlackTime;
    std::int64_t WhiteIncrement = 0;
    std::int64_t BlackIncrement = 0;
    std::optional<int> MovesToGo;
    std::optional<std::int64_t> Nodes;  // stop after about this many nodes
    std::optional<int> Mate;            // look for a mate in this many moves
    bool Infinite = false;
};

// Times beyond this many milliseconds (more than eleven days) are taken as this many, so that no
// arithmetic on them can overflow.
inline constexpr std::int64_t MaxMilliseconds = 1'000'000'000;

struct GoParseResult {
    std::optional<GoParameters> Parameters;
    std::string Error;               // set when Parameters is empty
    std::vector<std::string> Notes;  // limits not applied as written (unsupported or clamped)
};

// Parses the words after "go". Unknown words and malformed numbers are errors; "searchmoves" is
// read, noted as not applied, and left out; out-of-range values are clamped and noted.
GoParseResult ParseGoParameters(const std::vector<std::string>& words);

// How long a search may run.
struct TimeBudget {
    // Abandon the running iteration at this point (none: run until the depth or a stop).
    std::optional<std::int64_t> HardLimitMilliseconds;
    // Start no new iteration after this point.
    std::optional<std::int64_t> SoftLimitMilliseconds;
};

// What a clock keeps in reserve unless told otherwise.
inline constexpr std::int64_t DefaultClockReserveMilliseconds = 30;
// The least reserve whatever the move overhead is set to: an answer takes some milliseconds of
// its own even when the search stops at once (waking the search thread, writing the line).
inline constexpr std::int64_t MinAnswerFloorMilliseconds = 5;

// The reserve kept on the clock: the move overhead asked for, but never less than the answer's
// own time, that is the floor above or the lateness of recent answers past their budget,
// whichever is larger.
std::int64_t ClockReserve(std::int64_t moveOverheadMilliseconds,
                          std::int64_t recentLatenessMilliseconds);

// The budget of the side to move: a fixed move time, or a share of the clock that leaves
// `reserveMilliseconds` on it (with less than that left, the smallest budget of 1 ms).
TimeBudget ComputeTimeBudget(const GoParameters& parameters, bool whiteToMove,
                             std::int64_t reserveMilliseconds = DefaultClockReserveMilliseconds);

// The depth the search runs to: the depth asked for, twice the moves of a mate search, or the
// search's own limit; the smallest of those given.
int SearchDepth(const GoParameters& parameters, int maximumDepth);

// Whether the search has no end of its own and waits for "stop" before it answers.
bool WaitsForStop(const GoParameters& parameters);

}  // namespace Kestrix::Uci
