#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Project::ChessEngine {

// Why a position from outside (a FEN typed into a panel, read from a file or sent by another
// program) is refused, in words a person can act on: the first fault the form check
// (CheckFenForm) or the playability check (CheckPlayable) finds, without the "Position not
// playable: " lead-in or a closing full stop, for example "castling right K without the white
// king on e1 and rook on h1" or "rank 8 of the placement describes 9 squares instead of 8".
// Nothing when the position can be played. Control bytes in the text are escaped.
std::optional<std::string> FenRefusalReason(std::string_view fen);

// The same words from a refusal already in hand (the text the log writes, or a reader's error).
std::string RefusalReasonText(std::string_view refusal);

}  // namespace Assets::Project::ChessEngine
