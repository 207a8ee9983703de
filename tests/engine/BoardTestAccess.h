#pragma once

#include <cstdint>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// The tests' window on a board's private parts: the piece operations, the pool and the keys.
class BoardTestAccess {
  public:
    static void AddPiece(Board& board, int pieceIndex, int square) {
        board.AddPiece(ToPieceCode(pieceIndex), ToSquare(square));
    }
    static void AddPiece(Board& board, int pieceIndex, Square square) {
        board.AddPiece(ToPieceCode(pieceIndex), square);
    }
    static void RemovePiece(Board& board, int square) { board.RemovePiece(ToSquare(square)); }
    static void RemovePiece(Board& board, Square square) { board.RemovePiece(square); }

    // The state as a hand would change it, bypassing the bookkeeping (for the integrity check
    // and for positions no text describes).
    static Pieces::Piece*& PieceSlot(Board& board, Square square) { return board.pieces[square]; }
    static int& Material(Board& board, Color side) {
        return board.material[static_cast<std::size_t>(side)];
    }
    static Color& OnTurn(Board& board) { return board.onTurn; }
    static std::uint64_t& StateKey(Board& board) { return board.stateKey; }
    static Square& King(Board& board, Color side) {
        return board.kings[static_cast<std::size_t>(side)];
    }
    static Square& EnPassant(Board& board) { return board.enPassant; }
    static int& CastlePerm(Board& board) { return board.castlePerm; }
    static Bitboard& Pawns(Board& board, Color side) {
        return board.pawns[static_cast<std::size_t>(side)];
    }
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
