#pragma once
// Keeps the characters of the animated match in step with its position. A move sends the moving
// character walking at the speed the scene chose (without one it is placed at once), a capture
// marks the victim for the fight, castling sends king and rook together, and a promotion swaps
// the pawn for the new piece at once.
#include <optional>

#include "platform/routines/Routine.h"
#include "presentation/animated/AnimatedSpawner.h"

namespace Assets::Project::Kestrix {

class MatchController;

class AnimatedMatchSpawner : public AnimatedSpawner {
  public:
    Platform::Ref<MatchController> gc;
    bool castleon = false;  // a castling is being shown
    // Chosen by the scene: the speed the characters walk a move at; none places every move at
    // once, and nobody fights.
    std::optional<float> walkSpeed;

    void DoMove(const ChessEngine::Move& move);
    void MovePiece(const EnginePiece& piece, int sq64);
    Pieces::PieceWrapper* FindPieceWrapper1(const EnginePiece& piece) const {
        return FindPieceWrapper(piece);
    }

    void ShowMove(const ChessEngine::Move& move) override { DoMove(move); }

    bool CastlingUnderWay() const override { return castleon; }
    void CharacterArrived(Pieces::PieceWrapper& character) override;
    int CastlingNumber() const override { return castlingNumber; }
    void ClearCastling(int castling) override;

  protected:
    const ChessEngine::Board* PositionBoard() const override;

  private:
    Platform::Routine ClearBotmoveAfterPromotion();
    int castlingNumber = 0;
    Platform::Ref<Pieces::PieceWrapper> castlingKing, castlingRook;
    bool kingArrived = false, rookArrived = false;
};

}  // namespace Assets::Project::Kestrix
