/*
 * Defines the king as a piece of fixed value whose label and index follow from its colour and are
 * handed to the base class on construction.
 */
#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

class King final : public Piece {
  public:
    static constexpr int PieceValue = 50000;

    King(ChessEngine::Color color, ChessEngine::Square square)
        : Piece(color, square, PieceValue, PieceKind::King, GetIndex(color), GetLabel(color)) {}

    // A king counts as big and major, never as minor.
    bool IsBig() const override { return true; }
    bool IsMajor() const override { return true; }
    bool IsMinor() const override { return false; }

    static constexpr char GetLabel(ChessEngine::Color color) { return color == White ? 'K' : 'k'; }
    static constexpr int GetIndex(ChessEngine::Color color) {
        return IndexOf(PieceKind::King, color);
    }
};

}  // namespace Assets::Project::ChessEngine::Pieces
