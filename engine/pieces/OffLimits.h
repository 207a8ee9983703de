#pragma once

#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

// The off-board marker: every off-board entry of every board's square array refers to this one
// object, so a walk along a line stops at the edge without any bounds test.
class OffLimits final : public Piece {
  public:
    static OffLimits* Instance();

    bool IsBig() const override { return true; }
    bool IsMajor() const override { return true; }
    bool IsMinor() const override { return false; }

    static constexpr char GetLabel(ChessEngine::Color) { return 'X'; }
    static constexpr int GetIndex(ChessEngine::Color) { return -1; }

  private:
    OffLimits() : Piece(Both, ChessEngine::Square::None, 0, PieceKind::OffLimits, -1, 'X') {}
};

}  // namespace Assets::Project::ChessEngine::Pieces
