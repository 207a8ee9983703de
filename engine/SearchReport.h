#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Project::ChessEngine {

// Milliseconds as seconds with at most three decimals and no trailing zeros
// (1500 -> "1.5", 2000 -> "2", 52 -> "0.052"), using the given decimal separator.
std::string FormatSeconds(std::int64_t milliseconds, std::string_view decimalSeparator);

// The decimal separator of the user's locale for numbers (LC_NUMERIC), "." in the C locale.
// Programs pick the user's locale up once at start with std::setlocale(LC_NUMERIC, ""); the
// locale is global state, so it is read on the thread that owns it and handed to the search.
std::string LocaleDecimalSeparator();

// The report line of a finished search, line break included:
// "Depth: 5 Score: 30 Best move: e2e4, Visited 1234 nodes in 0.052s Pv: e2e4 e7e5 ...".
std::string FormatSearchReport(int depth, int score, std::string_view bestMove,
                               std::int64_t nodesVisited, std::int64_t elapsedMilliseconds,
                               const std::vector<std::string>& pvMoves,
                               std::string_view decimalSeparator);

}  // namespace Assets::Project::ChessEngine
