/*
 * Turns the first objection to a FEN into a short reason. The form of the text is checked before a
 * Board is built from it, and playability only on the finished board; a std::exception thrown on
 * the way becomes a reason as well.
 */
#include "engine/FenRefusal.h"

#include <exception>

#include "engine/Board.h"
#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "engine/TextEscape.h"

namespace Assets::Project::ChessEngine {

namespace {

constexpr std::string_view PlayabilityLeadIn = "Position not playable: ";

}  // namespace

std::string RefusalReasonText(std::string_view refusal) {
    if (refusal.starts_with(PlayabilityLeadIn)) {
        refusal.remove_prefix(PlayabilityLeadIn.size());
    }
    // Just one full stop is cut, so "no king." becomes "no king" and "wait..." keeps two of its
    // dots.
    if (refusal.ends_with('.')) {
        refusal.remove_suffix(1);
    }
    return EscapeControlBytes(refusal);
}

std::optional<std::string> FenRefusalReason(std::string_view fen) {
    if (const auto malformed = CheckFenForm(fen)) {
        return RefusalReasonText(*malformed);
    }
    try {
        const Board board(fen);
        if (const auto problem = CheckPlayable(board)) {
            return RefusalReasonText(*problem);
        }
    } catch (const std::exception& error) {
        return RefusalReasonText(error.what());
    }
    return std::nullopt;
}

}  // namespace Assets::Project::ChessEngine
