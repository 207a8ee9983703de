/*
 * Turns the figures of a search into one line of text. The decimal separator comes in as an
 * argument, so only LocaleDecimalSeparator touches the global locale.
 */
#include "engine/SearchReport.h"

#include <clocale>

namespace Assets::Project::ChessEngine {

std::string FormatSeconds(std::int64_t milliseconds, std::string_view decimalSeparator) {
    std::string text;
    if (milliseconds < 0) {
        // The sign is written apart so that the quotient and remainder below are not negative; -52
        // gives "-0.052".
        text += '-';
        milliseconds = -milliseconds;
    }
    text += std::to_string(milliseconds / 1000);
    int fraction = static_cast<int>(milliseconds % 1000);
    if (fraction == 0) {
        return text;
    }
    int digits = 3;
    // Ends because fraction is not zero here; 500 becomes 5 with digits down to 1.
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    std::string decimals = std::to_string(fraction);
    text += decimalSeparator;
    // Puts back the leading zeros that to_string drops: 1050 leaves fraction 5 and digits 2, so
    // one zero goes in and the result is "1.05".
    text.append(static_cast<std::size_t>(digits) - decimals.size(), '0');
    text += decimals;
    return text;
}

std::string LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        conventions->decimal_point[0] == '\0') {
        return ".";
    }
    return conventions->decimal_point;
}

std::string FormatSearchReport(int depth, int score, std::string_view bestMove,
                               std::int64_t nodesVisited, std::int64_t elapsedMilliseconds,
                               const std::vector<std::string>& pvMoves,
                               std::string_view decimalSeparator) {
    std::string line =
        "Depth: " + std::to_string(depth) + " Score: " + std::to_string(score) + " Best move: ";
    line += bestMove;
    line += ", Visited " + std::to_string(nodesVisited) + " nodes in " +
            FormatSeconds(elapsedMilliseconds, decimalSeparator) + "s Pv:";
    for (const std::string& move : pvMoves) {
        line += ' ';
        line += move;
    }
    line += '\n';
    return line;
}

}  // namespace Assets::Project::ChessEngine
