#include "app/uci/UciGoParameters.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace Kestrix::Uci {

namespace {

GoParseResult Refused(std::string error) {
    return {std::nullopt, std::move(error), {}};
}

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && next == end;
}

bool IsGoKeyword(const std::string& word) {
    static const char* const keywords[] = {"infinite",  "ponder", "depth", "movetime",
                                           "wtime",     "btime",  "winc",  "binc",
                                           "movestogo", "nodes",  "mate",  "searchmoves"};
    return std::find(std::begin(keywords), std::end(keywords), word) != std::end(keywords);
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
            while (i + 1 < words.size() && !IsGoKeyword(words[i + 1])) {
                ++i;
            }
            notes.push_back("go: searchmoves is not supported; all moves are searched");
            continue;
        }
        if (i + 1 >= words.size()) {
            return Refused("go: missing value after " + word);
        }
        const std::string& text = words[++i];
        std::int64_t number = 0;
        if (!ParseNumber(text, number)) {
            return Refused("go: bad number '" + text + "' after " + word);
        }
        if (word == "depth") {
            if (number < 0) {
                return Refused("go: depth must not be negative");
            }
            parameters.Depth = static_cast<int>(std::min<std::int64_t>(number, 1'000'000));
        } else if (word == "movetime") {
            parameters.MoveTime = std::max<std::int64_t>(number, 0);
        } else if (word == "wtime") {
            parameters.WhiteTime = number;
        } else if (word == "btime") {
            parameters.BlackTime = number;
        } else if (word == "winc") {
            parameters.WhiteIncrement = std::max<std::int64_t>(number, 0);
        } else if (word == "binc") {
            parameters.BlackIncrement = std::max<std::int64_t>(number, 0);
        } else if (word == "movestogo") {
            parameters.MovesToGo = static_cast<int>(std::clamp<std::int64_t>(number, 1, 1000));
        } else if (word == "nodes" || word == "mate") {
            notes.push_back("go: " + word + " is not supported; ignored");
        } else {
            return Refused("go: unknown parameter " + word);
        }
    }
    return {parameters, {}, notes};
}

TimeBudget ComputeTimeBudget(const GoParameters& parameters, bool whiteToMove) {
    TimeBudget budget;
    if (parameters.Infinite) {
        return budget;
    }
    if (parameters.MoveTime) {
        budget.HardLimitMilliseconds = *parameters.MoveTime;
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
    const std::int64_t increment = useWhite ? parameters.WhiteIncrement : parameters.BlackIncrement;
    const std::int64_t remaining = std::max<std::int64_t>(*clock, 0);
    const int movesToGo = parameters.MovesToGo.value_or(30);
    // Keep a reserve for the protocol round trip; never plan beyond what is on the clock.
    const std::int64_t reserve = std::min<std::int64_t>(50, remaining / 10);
    const std::int64_t usable = std::max<std::int64_t>(remaining - reserve, 1);
    std::int64_t share = remaining / movesToGo + increment * 3 / 4;
    share = std::clamp<std::int64_t>(share, 1, usable);
    budget.HardLimitMilliseconds = share;
    // Each iteration costs several times the one before; starting one late only wastes the clock.
    budget.SoftLimitMilliseconds = share * 2 / 5;
    return budget;
}

bool WaitsForStop(const GoParameters& parameters) {
    if (parameters.Infinite) {
        return true;
    }
    return !parameters.Depth && !parameters.MoveTime && !parameters.WhiteTime &&
           !parameters.BlackTime;
}

}  // namespace Kestrix::Uci
