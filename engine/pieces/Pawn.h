/*
 * Describes the pawn to the Piece base; it answers false to all three class questions, being
 * neither big, major nor minor.
 */
#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

class Pawn final : public Piece {
  public:
    static constexpr int PieceValue = 100;

    Pawn(ChessEngine::Color color, ChessEngine::Square square)
        : Piece(color, square, PieceValue, PieceKind::Pawn, GetIndex(color), GetLabel(color)) {}

    bool IsBig() const override { return false; }
    bool IsMajor() const override { return false; }
    bool IsMinor() const override { return false; }

    static constexpr char GetLabel(ChessEngine::Color color) { return color == White ? 'P' : 'p'; }
    // Pawn is kind 0, so white gives 1 and black 7.
    static constexpr int GetIndex(ChessEngine::Color color) {
        return IndexOf(PieceKind::Pawn, color);
    }
};

}  // namespace Assets::Project::ChessEngine::Pieces
