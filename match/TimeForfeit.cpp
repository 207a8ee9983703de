#include "match/TimeForfeit.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Color;
using ChessEngine::Pieces::PieceKind;

bool CannotMate(const ChessEngine::Board& board, Color side) {
    int minors = 0;
    for (const ChessEngine::Pieces::Piece* piece : board.Pieces) {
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
    return minors <= 1;
}

TimeForfeit TimeForfeitOf(const ChessEngine::Board& board, Color flagged) {
    const bool whiteFlagged = flagged == ChessEngine::White;
    const std::string loser = whiteFlagged ? "White" : "Black";
    const std::string winner = whiteFlagged ? "Black" : "White";
    const Color other = whiteFlagged ? ChessEngine::Black : ChessEngine::White;
    if (CannotMate(board, other))
        return {"Draw: " + loser + "'s time is up and " + winner + " cannot mate.",
                {"1/2-1/2", kTimeForfeitTermination}};
    return {loser + "'s time is up. " + winner + " wins.",
            {whiteFlagged ? "0-1" : "1-0", kTimeForfeitTermination}};
}

}  // namespace Assets::Project::Kestrix
