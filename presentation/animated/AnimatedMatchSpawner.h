#pragma once
// Keeps the characters of an animated match in step with its position. Where the scene lets the
// characters walk, a move is walked (at the speed the scene chose, or the agent's own) and a
// capture fought; otherwise every move is shown at once and completely: the mover stands on its
// square, a taken piece (en passant too) is gone, castling places king and rook. A promotion
// swaps the pawn for the new piece at once. Each move reports how far it went (`distance`, from
// this object to the move's square), which sets the pause before the next computer move where
// the match is paced by distance. Where the match waits on the readiness flags, a castling is
// followed until king and rook have both arrived, and a promotion (no walk ends it) lets the
// flags go itself.
#include <optional>

#include "match/MoveDistance.h"
#include "platform/routines/Routine.h"
#include "presentation/animated/AnimatedSpawner.h"

namespace Assets::Project::Kestrix {

class MatchController;

class AnimatedMatchSpawner : public AnimatedSpawner, public IMoveDistance {
  public:
    Platform::Ref<MatchController> match;  // the match whose moves it shows
    bool castlingShown = false;            // a castling is being shown
    // Chosen by the scene: whether the characters walk and fight, or every move is placed at
    // once and nobody fights; and the speed of a walk (none: the agent keeps its own).
    bool walks = false;
    std::optional<float> walkSpeed;

    void DoMove(const ChessEngine::Move& move);
    void MovePiece(const EnginePiece& piece, int sq64);
    Pieces::PieceWrapper* FindCharacterOf(const EnginePiece& piece) const {
        return FindPieceWrapper(piece);
    }

    void ShowMove(const ChessEngine::Move& move) override { DoMove(move); }
    float LastMoveDistance() const override { return distance; }

    bool CastlingUnderWay() const override { return castlingShown; }
    void CharacterArrived(Pieces::PieceWrapper& character) override;
    int CastlingNumber() const override { return castlingNumber; }
    void ClearCastling(int castling) override;

  protected:
    const ChessEngine::Board* PositionBoard() const override;

  private:
    // Whether the match waits on the readiness flags before a computer's move.
    bool FollowsReadiness() const;
    // The instant move, which also reports its distance.
    void PlaceAt(const EnginePiece& piece, int sq64);
    void MeasureTo(int sq64);
    // Removes the piece's character at once, without walk or fight.
    void TakeOff(const EnginePiece& piece);
    Platform::Routine ClearBotmoveAfterPromotion();

    int castlingNumber = 0;
    Platform::Ref<Pieces::PieceWrapper> castlingKing, castlingRook;
    bool kingArrived = false, rookArrived = false;
};

}  // namespace Assets::Project::Kestrix
