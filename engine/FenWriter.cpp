/*
 * Builds the six FEN fields in their fixed order in one string, reading the board without changing
 * it.
 */
#include "engine/FenWriter.h"

#include <stdexcept>

#include "engine/Labels.h"

namespace Assets::Project::ChessEngine {

std::string WriteFen(const Board& board) {
    std::string fen;
    fen.reserve(90);
    for (int rank = Rank8; rank >= Rank1; --rank) {
        int empty = 0;
        for (int file = FileA; file <= FileH; ++file) {
            const Pieces::Piece* piece = board.PieceAt(Board::ConvertToSq120(file, rank));
            if (piece == nullptr) {
                ++empty;
                continue;
            }
            // A run of empty squares becomes one digit, written before the piece that ends it or
            // after the last file: a lone white king on e1 gives 4K3.
            if (empty > 0)
                fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += piece->Label();
        }
        if (empty > 0)
            fen += static_cast<char>('0' + empty);
        if (rank > Rank1)
            fen += '/';
    }
    fen += board.OnTurn() == Black ? " b " : " w ";
    const std::size_t castlingAt = fen.size();
    if (board.CastlePerm() & WhiteKingCastling)
        fen += 'K';
    if (board.CastlePerm() & WhiteQueenCastling)
        fen += 'Q';
    if (board.CastlePerm() & BlackKingCastling)
        fen += 'k';
    if (board.CastlePerm() & BlackQueenCastling)
        fen += 'q';
    // An unchanged length means no right was written, and the field must not stay empty.
    if (fen.size() == castlingAt)
        fen += '-';
    fen += ' ';
    try {
        fen += SquareMethods::GetLabel(board.EnPassant());
    } catch (const std::out_of_range&) {
        fen += '-';  // a square the reader took from a malformed text
    }
    // The side that made the first recorded move tells whether the plies fill whole moves.
    const int plies = board.HistoryPly();
    // Turns alternate, so Black on turn after an even number of plies means Black began. From move
    // 5, one ply by Black gives 5 + (1 + 1) / 2 = 6, one by White 5 + 1 / 2 = 5.
    const bool blackMovedFirst = (board.OnTurn() == Black) == (plies % 2 == 0);
    const int moveNumber = board.StartMoveNumber + (plies + (blackMovedFirst ? 1 : 0)) / 2;
    fen += ' ' + std::to_string(board.FiftyMove()) + ' ' + std::to_string(moveNumber);
    return fen;
}

}  // namespace Assets::Project::ChessEngine
