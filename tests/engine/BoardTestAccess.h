#pragma once

#include <cstdint>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// The tests' window on a board's private parts: the piece operations, the pool and the keys.
class BoardTestAccess {
  public:
    static void AddPiece(Board& board, int pieceIndex, int square) {
        board.AddPiece(pieceIndex, square);
    }
    static void RemovePiece(Board& board, int square) { board.RemovePiece(square); }
    static Pieces::PieceFactory& Factory(Board& board) { return board.pieceFactory; }
    // The board's own, possibly incremental, answer whether the side to move is in check.
    static bool SideToMoveInCheck(const Board& board) { return board.SideToMoveInCheck(); }
    static void GenerateWithScored(const Board& board, MoveList& list, ScoredMovePositions& scored,
                                   int& scoredCount) {
        board.GenerateAllMoves(list, scored, scoredCount);
    }
    // The search's verdict on a move at its last ply, reached without making the move.
    static bool LeavesKingSafe(Board& board, const Move& move) {
        return board.LeavesKingSafe(move);
    }
    static std::uint64_t SideKey() { return Board::sideKey; }
    static std::uint64_t CastleKey(int rights) {
        return Board::castleKeys[static_cast<std::size_t>(rights)];
    }
    static std::uint64_t PieceKey(int pieceIndex, int square) {
        return Board::pieceKeys[static_cast<std::size_t>(pieceIndex)]
                               [static_cast<std::size_t>(square)];
    }
};

}  // namespace Assets::Project::ChessEngine
