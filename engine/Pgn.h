#pragma once
// Portable Game Notation: writing a game with its tag pairs, and reading one back to its moves.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

struct PgnGame {
    // In the order written; the Seven Tag Roster first (Event, Site, Date, Round, White, Black,
    // Result), then SetUp and FEN for a game that did not start from the standard position.
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<std::string> moves;  // SAN, one per ply
    // Written after the move of the same index as "{text}" (the clock after it, "[%clk
    // 0:04:59]"); none, or fewer than the moves, when there is nothing to say. Reading skips them.
    std::vector<std::string> comments;
    std::string result = "*";  // "1-0", "0-1", "1/2-1/2" or "*"

    // The value of a tag, "" when there is none.
    std::string Tag(std::string_view name) const;
};

// A PGN text that cannot be read: what and where.
class PgnFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text without a single tag or move (an empty file, only comments).
class PgnNoGameError : public PgnFormatError {
  public:
    using PgnFormatError::PgnFormatError;
};

// The game as PGN text: tags, then numbered moves wrapped below 80 columns, then the result.
std::string WritePgn(const PgnGame& game);

// The first game of a PGN text. A UTF-8 byte-order mark, comments, variations, numeric
// annotation glyphs, move numbers and "e.p." marks are skipped; the moves are kept as written.
// Throws PgnFormatError (PgnNoGameError when there is no game at all). Messages quote the text
// with its control bytes escaped.
PgnGame ReadPgn(std::string_view text);

// Plays the game's moves from its start (the FEN tag when SetUp is "1" or a FEN tag is given,
// else the standard position) and returns the board. The FEN tag passes the same form and
// playability checks as any position from outside. Throws PgnFormatError naming the FEN tag that
// is refused or the first move (with its number, counted from the FEN's move number) that is not
// legal.
std::shared_ptr<Board> ReplayPgn(const PgnGame& game);

}  // namespace Assets::Project::ChessEngine
