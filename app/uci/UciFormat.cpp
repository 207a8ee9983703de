/*
 * Turns search results and echoed input into text for UCI answer lines. FormatInfoLine relies on
 * FormatScore for its score field, and EscapeForEcho stands alone. Nothing here keeps state or
 * appends a line break.
 */
#include "app/uci/UciFormat.h"

#include "engine/Constants.h"
#include "engine/Move.h"
#include "engine/SearchInfo.h"

namespace Kestrix::Uci {

using Assets::Project::ChessEngine::Constants;

std::string FormatScore(int score) {
    // A side mated p plies from the root scores p - IsMate; the mating side the negation.
    constexpr int mateBound = Constants::IsMate - Constants::MaxSearchDepth;
    if (score >= mateBound) {
        // Plies round up to the mating side's moves: 1 ply is mate 1, 3 plies are mate 2.
        const int plies = Constants::IsMate - score;
        return "mate " + std::to_string((plies + 1) / 2);
    }
    if (score <= -mateBound) {
        // The mated side's plies are even: 2 plies give mate -1, and 0 plies, already mated, give
        // mate 0.
        const int plies = Constants::IsMate + score;
        return "mate " + std::to_string(-(plies / 2));
    }
    return "cp " + std::to_string(score);
}

std::string FormatInfoLine(const Assets::Project::ChessEngine::SearchIteration& iteration) {
    std::string line = "info depth " + std::to_string(iteration.Depth) + " score " +
                       FormatScore(iteration.Score) + " nodes " +
                       std::to_string(iteration.NodesVisited) + " time " +
                       std::to_string(iteration.ElapsedMilliseconds) + " pv";
    // Without a line of moves the text simply ends in "pv".
    if (iteration.PvMoves != nullptr) {
        for (const auto& move : *iteration.PvMoves) {
            line += ' ';
            line += move.ToString();
        }
    }
    return line;
}

std::string EscapeForEcho(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up are not taken for control characters and UTF-8 passes
        // unchanged. A carriage return becomes \x0D.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            escaped += "\\x";
            escaped += Hex[code >> 4];
            escaped += Hex[code & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace Kestrix::Uci
