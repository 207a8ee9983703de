/*
 * Hands the knight's value, index and letter to the Piece base, which stores them as data, so
 * reading them back needs no virtual call.
 */
#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

class Knight final : public Piece {
  public:
    static constexpr int PieceValue = 325;

    Knight(ChessEngine::Color color, ChessEngine::Square square)
        : Piece(color, square, PieceValue, PieceKind::Knight, GetIndex(color), GetLabel(color)) {}

    bool IsBig() const override { return true; }
    bool IsMajor() const override { return false; }
    bool IsMinor() const override { return true; }

    static constexpr char GetLabel(ChessEngine::Color color) { return color == White ? 'N' : 'n'; }
    // Knight is kind 1, so white gives 2 and black 8.
    static constexpr int GetIndex(ChessEngine::Color color) {
        return IndexOf(PieceKind::Knight, color);
    }
};

}  // namespace Assets::Project::ChessEngine::Pieces
