/*
 * Reviews every move of one PGN game with the analysis search and prints either a line per move or
 * the game again as annotated PGN. Options are parsed first, then the file is read and replayed
 * into a start FEN and a move list, which the review takes together with a progress callback.
 * Results go to stdout and progress to stderr, so the output can be redirected on its own.
 */
#include "app/cli/ReviewCommand.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Pgn.h"
#include "engine/San.h"
#include "engine/analysis/GameReview.h"

namespace Kestrix::Cli {

namespace ChessEngine = Assets::Project::ChessEngine;
namespace Analysis = Assets::Project::ChessEngine::Analysis;

namespace {

constexpr std::string_view StandardStart = Assets::Project::ChessEngine::kStartPositionFen;

// The whole text has to be digits: for "12x" from_chars stops at the x, short of the end, and the
// text is refused. Numbers too big for the type come back as an error and are refused too.
long long PositiveNumber(std::string_view text, std::string_view option) {
    long long value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || next != text.data() + text.size() || value < 1 ||
        value > 3'600'000) {
        throw BadUsage(std::string(option) + " needs a whole number from 1, not '" +
                       std::string(text) + "'");
    }
    return value;
}

// Black's moves take three dots, as in "12... Nf6", followed by whatever text the mark has.
std::string MoveLabel(const Analysis::ReviewedMove& move) {
    return std::to_string(move.moveNumber) + (move.whiteMoved ? ". " : "... ") + move.san +
           std::string(Analysis::MarkText(move.mark));
}

// Fills up with spaces on the right; text already at or over the width comes back uncut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// Builds the text that stands in for a move in the PGN: "Nf3" with NAG 2 and best move d4 becomes
// "Nf3 $2 {[%eval ...] best: d4}". A NAG of 0 means there is no mark to write.
std::string AnnotatedToken(const Analysis::ReviewedMove& move) {
    std::string token = move.san;
    if (const int nag = Analysis::MarkNag(move.mark); nag != 0) {
        token += " $" + std::to_string(nag);
    }
    token += " {[%eval " + move.after.PgnText() + "]";
    if (!move.bestSan.empty()) {
        token += " best: " + move.bestSan;
    }
    return token + "}";
}

}  // namespace

int RunReview(Arguments arguments) {
    std::string path;
    Analysis::ReviewSettings settings;
    bool annotate = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == "--movetime" || word == "--depth") {
            if (i + 1 >= arguments.size())
                throw BadUsage(std::string(word) + " needs a number");
            // The ++i steps over the number, so the loop does not take it for the file name.
            const long long value = PositiveNumber(arguments[++i], word);
            if (word == "--movetime")
                settings.millisecondsPerPosition = value;
            else if (value > 60)
                throw BadUsage("--depth goes up to 60");
            else
                settings.depth = static_cast<int>(value);
        } else if (word == "--annotate") {
            annotate = true;
        } else if (word.starts_with("--")) {
            // Must come after the known options, and before the path, so that a mistyped option is
            // not opened as a file.
            throw BadUsage("unknown option " + std::string(word));
        } else if (path.empty()) {
            path = word;
        } else {
            throw BadUsage("expects one PGN file");
        }
    }
    if (path.empty())
        throw BadUsage("expects one PGN file");

    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf()))
        throw std::runtime_error("cannot read " + path);

    ChessEngine::PgnGame game;
    std::string start(StandardStart);
    std::vector<ChessEngine::Move> moves;
    try {
        game = ChessEngine::ReadPgn(text.str());
        if (game.Tag("SetUp") == "1" || !game.Tag("FEN").empty())
            start = game.Tag("FEN");
        // Replaying checks every move; the moves themselves are read on a board of our own.
        ChessEngine::ReplayPgn(game);
        ChessEngine::Board board{std::string_view(start)};
        for (const std::string& san : game.moves) {
            // SAN depends on the position, so each move is read before it is played and the board
            // then steps on for the next one. The result is used unchecked because ReplayPgn has
            // already accepted these moves from the same game.
            const auto move = ChessEngine::FromSan(board, san);
            moves.push_back(*move);
            board.DoMove(*move);
        }
    } catch (const ChessEngine::PgnFormatError& error) {
        throw PositionRefused(path + ": " + error.what());
    }

    // A game of n moves has n + 1 positions, counting the one before the first move; this also
    // keeps the divisor below above zero.
    const int total = static_cast<int>(moves.size()) + 1;
    // On a terminal one line counts up; into a file or a pipe a line every tenth of the way.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    // Off a terminal, a line is written when the count of whole tenths goes up: with 41 positions,
    // 4 gives 40 / 41 = 0 and 5 gives 50 / 41 = 1, so position 5 prints. The last position prints
    // as well.
    const auto progress = [total, terminal](int done, int) {
        if (terminal) {
            std::cerr << "\rreviewing: position " << done << " of " << total << std::flush;
        } else if (done == total || done * 10 / total != (done - 1) * 10 / total) {
            std::cerr << "reviewing: position " << done << " of " << total << '\n';
        }
    };
    std::vector<Analysis::ReviewedMove> reviewed;
    try {
        reviewed = Analysis::GameReview::Run(start, moves, settings, progress);
    } catch (const std::invalid_argument& error) {
        // Ends the counting line, which has no newline of its own, so the error message starts on
        // a fresh one.
        if (terminal)
            std::cerr << '\n';
        throw PositionRefused(path + ": " + error.what());
    }
    if (terminal)
        std::cerr << '\n';

    if (annotate) {
        // Working on a copy keeps the game's tags; just the move texts are replaced, matched by
        // index.
        ChessEngine::PgnGame annotated = game;
        for (std::size_t ply = 0; ply < reviewed.size(); ++ply) {
            annotated.moves[ply] = AnnotatedToken(reviewed[ply]);
        }
        std::cout << ChessEngine::WritePgn(annotated);
        return ExitDone;
    }
    for (const Analysis::ReviewedMove& move : reviewed) {
        // Columns: the label fills 16 characters, so "12... Nf6" gets 7 spaces, and the best move
        // starts at column 24 unless the text before it is longer.
        std::string line = Padded(MoveLabel(move), 16) + move.after.Text();
        if (!move.bestSan.empty()) {
            line = Padded(line, 24) + "best: " + move.bestSan;
        }
        std::cout << line << '\n';
    }
    return ExitDone;
}

}  // namespace Kestrix::Cli
