/*
 * Reads the words of a go command into limits and answers what the search needs to know from them:
 * how long, how deep, and whether to wait for stop. ParseGoParameters either refuses the whole
 * command or returns clamped values with notes. The other functions work from those values and
 * repeat the time clamps, so they also accept parameters that never went through the parser.
 * Nothing here keeps state between calls.
 */
#include "app/uci/UciGoParameters.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace Kestrix::Uci {

namespace {

// Leaving Parameters empty is what marks a refusal. Notes gathered before the error are dropped
// with it.
GoParseResult Refused(std::string error) {
    return {std::nullopt, std::move(error), {}};
}

// A whole number; one too large for 64 bits is read as the largest (or smallest) there is, since
// every limit clamps it anyway.
bool ParseNumber(const std::string& text, std::int64_t& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character that is no part of the number, so "12x" and a lone
    // "-" fail here. Digits too many for 64 bits are still consumed to the end and reach the range
    // check below.
    if (next != end) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        // On overflow from_chars leaves value untouched, so it must be set here. The text cannot
        // be empty at this point, which makes front() valid.
        value = text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
        return true;
    }
    // Empty text gets this far, because next equals end, and is refused by its invalid_argument
    // error.
    return error == std::errc{};
}

// Marks where a searchmoves list ends. A parameter added to the parser must be listed here too, or
// it would be swallowed as one of the moves.
bool IsGoKeyword(const std::string& word) {
    static const char* const keywords[] = {"infinite",  "ponder", "depth", "movetime",
                                           "wtime",     "btime",  "winc",  "binc",
                                           "movestogo", "nodes",  "mate",  "searchmoves"};
    return std::find(std::begin(keywords), std::end(keywords), word) != std::end(keywords);
}

// `number` within [low, high]; a note says so when it was not.
std::int64_t Clamped(const std::string& word, const std::string& text, std::int64_t number,
                     std::int64_t low, std::int64_t high, std::vector<std::string>& notes) {
    const std::int64_t clamped = std::clamp(number, low, high);
    if (clamped != number) {
        notes.push_back("go: " + word + " " + text + " is out of range; " +
                        std::to_string(clamped) + " is used");
    }
    return clamped;
}

}  // namespace

GoParseResult ParseGoParameters(const std::vector<std::string>& words) {
    GoParameters parameters;
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite") {
            parameters.Infinite = true;
            continue;
        }
        if (word == "ponder") {
            continue;  // no pondering; searched as a normal request
        }
        if (word == "searchmoves") {
            // Stops before the next keyword, so "searchmoves e2e4 d2d4 depth 5" still applies
            // depth 5.
            while (i + 1 < words.size() && !IsGoKeyword(words[i + 1])) {
                ++i;
            }
            notes.push_back("go: searchmoves is not supported; all moves are searched");
            continue;
        }
        if (i + 1 >= words.size()) {
            return Refused("go: missing value after " + word);
        }
        // The remaining words each take one value. Advancing i here keeps the loop from reading
        // that value as a parameter.
        const std::string& text = words[++i];
        std::int64_t number = 0;
        if (!ParseNumber(text, number)) {
            return Refused("go: bad number '" + text + "' after " + word);
        }
        const auto clamp = [&](std::int64_t low, std::int64_t high) {
            return Clamped(word, text, number, low, high, notes);
        };
        if (word == "depth") {
            if (number < 0) {
                return Refused("go: depth must not be negative");
            }
            // The cap makes the cast to int fit and adds no note, since SearchDepth lowers the
            // depth to the engine's maximum anyway.
            parameters.Depth = static_cast<int>(std::min<std::int64_t>(number, 1'000'000));
        } else if (word == "movetime") {
            parameters.MoveTime = clamp(0, MaxMilliseconds);
        } else if (word == "wtime") {
            // Clocks may be negative, unlike increments; ComputeTimeBudget later counts such a
            // clock as 0.
            parameters.WhiteTime = clamp(-MaxMilliseconds, MaxMilliseconds);
        } else if (word == "btime") {
            parameters.BlackTime = clamp(-MaxMilliseconds, MaxMilliseconds);
        } else if (word == "winc") {
            parameters.WhiteIncrement = clamp(0, MaxMilliseconds);
        } else if (word == "binc") {
            parameters.BlackIncrement = clamp(0, MaxMilliseconds);
        } else if (word == "movestogo") {
            // At least 1, because the clock is divided by this number: "movestogo 0" becomes 1,
            // with a note.
            parameters.MovesToGo = static_cast<int>(clamp(1, 1000));
        } else if (word == "nodes") {
            if (number < 0) {
                return Refused("go: nodes must not be negative");
            }
            parameters.Nodes = number;
        } else if (word == "mate") {
            if (number < 1) {
                return Refused("go: mate needs a number of moves of at least 1");
            }
            parameters.Mate = static_cast<int>(std::min<std::int64_t>(number, 1'000'000));
        } else {
            return Refused("go: unknown parameter " + word);
        }
    }
    return {parameters, {}, notes};
}

std::int64_t ClockReserve(std::int64_t moveOverheadMilliseconds,
                          std::int64_t recentLatenessMilliseconds) {
    // An overhead of 10 with a lateness of 25 reserves 25; with both at 0 the minimum of 5
    // remains.
    const std::int64_t floor = std::clamp<std::int64_t>(
        recentLatenessMilliseconds, MinAnswerFloorMilliseconds, MaxMilliseconds);
    return std::max(std::clamp<std::int64_t>(moveOverheadMilliseconds, 0, MaxMilliseconds), floor);
}

// The first limit that applies decides: infinite gives no budget, then a fixed move time, then a
// clock. Without any of them both limits stay empty and time does not end the search.
TimeBudget ComputeTimeBudget(const GoParameters& parameters, bool whiteToMove,
                             std::int64_t reserveMilliseconds) {
    TimeBudget budget;
    if (parameters.Infinite) {
        return budget;
    }
    // Every time below is at most MaxMilliseconds (the parser clamps them; this keeps hand-made
    // parameters just as safe), so no sum or product here can overflow.
    const auto bounded = [](std::int64_t milliseconds) {
        return std::clamp<std::int64_t>(milliseconds, 0, MaxMilliseconds);
    };
    if (parameters.MoveTime) {
        // A fixed move time is used whole: no reserve is taken off, and without a soft limit new
        // iterations may start until it runs out.
        budget.HardLimitMilliseconds = bounded(*parameters.MoveTime);
        return budget;
    }
    // A GUI that sends only one clock gets that clock applied to the side to move.
    const bool useWhite =
        whiteToMove ? parameters.WhiteTime.has_value() : !parameters.BlackTime.has_value();
    const std::optional<std::int64_t>& clock =
        useWhite ? parameters.WhiteTime : parameters.BlackTime;
    if (!clock) {
        return budget;
    }
    const std::int64_t increment =
        bounded(useWhite ? parameters.WhiteIncrement : parameters.BlackIncrement);
    const std::int64_t remaining = bounded(*clock);
    const int movesToGo = std::clamp(parameters.MovesToGo.value_or(30), 1, 1000);
    // Keep the reserve for the round trip and the answer itself; never plan beyond what is on
    // the clock.
    const std::int64_t reserve = bounded(reserveMilliseconds);
    // At least 1, so that the range of the clamp below stays valid when the reserve is larger than
    // the clock.
    const std::int64_t usable = std::max<std::int64_t>(remaining - reserve, 1);
    // With 60000 ms left, an increment of 1000 and no movestogo, the share is 2000 + 750 = 2750
    // and the soft limit 1100. With 100 ms left, an increment of 2000 and a reserve of 30, the
    // share of 1503 is cut to 70.
    std::int64_t share = remaining / movesToGo + increment * 3 / 4;
    share = std::clamp<std::int64_t>(share, 1, usable);
    budget.HardLimitMilliseconds = share;
    // Each iteration costs several times the one before; starting one late only wastes the clock.
    budget.SoftLimitMilliseconds = share * 2 / 5;
    return budget;
}

int SearchDepth(const GoParameters& parameters, int maximumDepth) {
    int depth = maximumDepth;
    if (parameters.Depth) {
        depth = std::min(depth, *parameters.Depth);
    }
    if (parameters.Mate) {
        // Twice the moves gives plies for both sides: mate 3 allows depth 6, even beside depth 10.
        // The product is taken in 64 bits so that a large Mate cannot overflow.
        depth = static_cast<int>(std::min<std::int64_t>(depth, std::int64_t{*parameters.Mate} * 2));
    }
    return depth;
}

bool WaitsForStop(const GoParameters& parameters) {
    if (parameters.Infinite) {
        return true;
    }
    // Increments and movestogo do not count as an end, because without a clock they yield no time
    // budget. A bare "go" therefore waits too.
    return !parameters.Depth && !parameters.MoveTime && !parameters.WhiteTime &&
           !parameters.BlackTime && !parameters.Nodes && !parameters.Mate;
}

}  // namespace Kestrix::Uci
