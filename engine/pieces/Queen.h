/*
 * Fixes the queen's value and derives her index and letter from the colour, passing all three to
 * the Piece base once at construction.
 */
#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

class Queen final : public Piece {
  public:
    static constexpr int PieceValue = 1000;

    Queen(ChessEngine::Color color, ChessEngine::Square square)
        : Piece(color, square, PieceValue, PieceKind::Queen, GetIndex(color), GetLabel(color)) {}

    bool IsBig() const override { return true; }
    bool IsMajor() const override { return true; }
    bool IsMinor() const override { return false; }

    static constexpr char GetLabel(ChessEngine::Color color) { return color == White ? 'Q' : 'q'; }
    // Queen is kind 4, so white gives 5 and black 11.
    static constexpr int GetIndex(ChessEngine::Color color) {
        return IndexOf(PieceKind::Queen, color);
    }
};

}  // namespace Assets::Project::ChessEngine::Pieces
