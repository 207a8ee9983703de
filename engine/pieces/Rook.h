/*
 * Describes the rook to the Piece base, counting it as big and major but not minor.
 */
#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

class Rook final : public Piece {
  public:
    static constexpr int PieceValue = 550;

    Rook(ChessEngine::Color color, ChessEngine::Square square)
        : Piece(color, square, PieceValue, PieceKind::Rook, GetIndex(color), GetLabel(color)) {}

    bool IsBig() const override { return true; }
    bool IsMajor() const override { return true; }
    bool IsMinor() const override { return false; }

    static constexpr char GetLabel(ChessEngine::Color color) { return color == White ? 'R' : 'r'; }
    // Hides the static of the same name in Piece, which returns -1 whatever the colour; here white
    // gives 4 and black 10.
    static constexpr int GetIndex(ChessEngine::Color color) {
        return IndexOf(PieceKind::Rook, color);
    }
};

}  // namespace Assets::Project::ChessEngine::Pieces
