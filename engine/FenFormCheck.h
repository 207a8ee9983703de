#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Project::ChessEngine {

// The board's FEN reader is lenient: a rank with too many squares runs on into the next one, a
// side other than "w" means Black, stray castling letters are skipped and the counters are never
// read. A position typed by a person or sent by another program must say exactly what it means,
// so such text first passes this check of its form.
//
// A well-formed FEN has six fields separated by single spaces: the placement (eight ranks
// separated by "/", each of exactly eight squares written with the piece letters PNBRQK pnbrqk
// and the digits 1-8, no piece letter more often than a board can hold, that is ten times), the
// side to move ("w" or "b"), the castling rights ("-" or the letters
// KQkq, each at most once), the en-passant square ("-" or a square on rank 3 or 6), the half-move
// clock and the move number (whole numbers from 0 to MaxFenCounter).
//
// Returns the reason a text is not well formed, naming the field or rank at fault, or nothing
// when it is. Whether the position can be played (kings, castling rooks, ...) is another check.
std::optional<std::string> CheckFenForm(std::string_view fen);

// The largest counter a well-formed FEN may hold.
inline constexpr long MaxFenCounter = 1'000'000;

}  // namespace Assets::Project::ChessEngine
