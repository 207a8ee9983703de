/*
 * Settles a game in which a clock has run out by counting the material of the side that still has
 * time. The flagged side's own pieces play no part in the result.
 */
#include "match/TimeForfeit.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Color;
using ChessEngine::Pieces::PieceKind;

bool CannotMate(const ChessEngine::Board& board, Color side) {
    int minors = 0;
    for (const ChessEngine::Pieces::Piece* piece : board.AllSquares()) {
        // Null and OffLimits entries are skipped before the colour is compared.
        if (piece == nullptr || piece->Kind() == PieceKind::OffLimits || piece->Color() != side)
            continue;
        switch (piece->Kind()) {
            case PieceKind::King:
                break;
            case PieceKind::Knight:
            case PieceKind::Bishop:
                ++minors;
                break;
            default:
                return false;
        }
    }
    // Two minor pieces already count as enough, even two knights, so the flagged side then loses.
    return minors <= 1;
}

TimeForfeit TimeForfeitOf(const ChessEngine::Board& board, Color flagged) {
    const std::string loser = ColourWord(flagged);
    const Color other = Opponent(flagged);
    const std::string winner = ColourWord(other);
    if (CannotMate(board, other))
        return {"Draw: " + loser + "'s time is up and " + winner + " cannot mate.",
                GameOutcome::Drawn(kTimeForfeitTermination)};
    return {loser + "'s time is up. " + winner + " wins.",
            GameOutcome::WinFor(other, kTimeForfeitTermination)};
}

}  // namespace Assets::Project::Kestrix
