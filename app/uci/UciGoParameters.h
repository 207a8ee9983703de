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
    bool Infinite = false;
};

struct GoParseResult {
    std::optional<GoParameters> Parameters;
    std::string Error;               // set when Parameters is empty
    std::vector<std::string> Notes;  // limits of the protocol this engine does not apply
};

// Parses the words after "go". Unknown words and malformed numbers are errors; the protocol's
// "nodes", "mate" and "searchmoves" limits are read, noted as not applied, and left out.
GoParseResult ParseGoParameters(const std::vector<std::string>& words);

// How long a search may run.
struct TimeBudget {
    // Abandon the running iteration at this point (none: run until the depth or a stop).
    std::optional<std::int64_t> HardLimitMilliseconds;
    // Start no new iteration after this point.
    std::optional<std::int64_t> SoftLimitMilliseconds;
};

// The budget of the side to move: a fixed move time, or a share of the clock.
TimeBudget ComputeTimeBudget(const GoParameters& parameters, bool whiteToMove);

// Whether the search has no end of its own and waits for "stop" before it answers.
bool WaitsForStop(const GoParameters& parameters);

}  // namespace Kestrix::Uci
