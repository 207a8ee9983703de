/*
 * Reads draws and checks from a board without changing it or keeping any state. DrawWithMovesLeft
 * joins the single tests into one answer and relies on its caller to have found a legal move
 * first, since it looks for neither checkmate nor stalemate.
 */
#include "match/GameEnd.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;
using ChessEngine::Pieces::PieceKind;

bool SideToMoveInCheck(const Board& board) {
    const ChessEngine::Color side = board.OnTurn();
    const ChessEngine::Color other =
        side == ChessEngine::White ? ChessEngine::Black : ChessEngine::White;
    return board.IsSquareAttacked(board.KingSquare(side), other);
}

// A bishop on c1 and one on f8 both stand on dark squares (2+0 and 5+7 are even), so the answer is
// true; c1 with c8 (2+7 is odd) gives false. Two knights, or a knight with a bishop, also give
// false, whichever side owns them.
bool InsufficientMaterial(const Board& board) {
    int knights = 0;
    int bishops = 0;
    bool bishopOnLight = false;
    bool bishopOnDark = false;
    for (int sq = 0; sq < static_cast<int>(board.AllSquares().size()); ++sq) {
        const ChessEngine::Pieces::Piece* piece = board.PieceAt(sq);
        if (piece == nullptr)
            continue;
        switch (piece->Kind()) {
            case PieceKind::OffLimits:
            case PieceKind::King:
                break;
            case PieceKind::Knight:
                ++knights;
                break;
            case PieceKind::Bishop: {
                ++bishops;
                const int sq64 = Board::Sq64(sq);
                // a1 (file 0, rank 0) is a dark square.
                const bool dark = ((sq64 / 8) + (sq64 % 8)) % 2 == 0;
                (dark ? bishopOnDark : bishopOnLight) = true;
                break;
            }
            default:
                return false;  // a pawn, rook or queen can still mate
        }
    }
    if (knights + bishops <= 1)
        return true;
    return knights == 0 && !(bishopOnLight && bishopOnDark);
}

int TimesPositionStood(const Board& board) {
    int seen = 1;  // the current position
    const int reversible = board.FiftyMove();
    const int last = static_cast<int>(board.History().size()) - 1;
    // Looks back over as many entries as there are reversible half-moves: with 10 entries and a
    // count of 4, indexes 9 down to 6. A count of 0 compares nothing and gives 1. A game begun
    // from a position with a high count may have fewer entries, hence the stop at index 0.
    for (int i = last; i >= 0 && i > last - reversible; --i) {
        if (board.History()[static_cast<std::size_t>(i)].StateKey == board.StateKey())
            ++seen;
    }
    return seen;
}

bool FivefoldRepetition(const Board& board) {
    return TimesPositionStood(board) >= 5;
}

// When several draws hold at once, the first one tested gives the text. The last test counts
// half-moves: 149 plays on, 150 is 75 moves by each side.
std::optional<std::string> DrawWithMovesLeft(const Board& board) {
    if (InsufficientMaterial(board))
        return std::string(kInsufficientMaterialText);
    if (FivefoldRepetition(board))
        return std::string(kFivefoldRepetitionText);
    if (board.FiftyMove() >= 150)
        return std::string(kSeventyFiveMoveText);
    return std::nullopt;
}

}  // namespace Assets::Project::Kestrix
