#pragma once
// Keeps the characters of the match from a typed position in step with its board. Where the scene
// lets the characters walk, a move is walked (at the agent's own speed) and a capture fought;
// otherwise every move is shown at once and completely: the mover stands on
// its square, a taken piece (en passant too) is gone, castling places king and rook, and a
// promoted pawn makes room for its new piece. Each move reports how far it went (`distance`,
// from this object to the move's square), which sets the pause before the next computer move.
#include "match/MoveDistance.h"
#include "presentation/animated/AnimatedSpawner.h"

namespace Assets::Project::Kestrix {

class MatchController;

class TypedPositionSpawner : public AnimatedSpawner, public IMoveDistance {
  public:
    Platform::Ref<MatchController> gc;
    // Chosen by the scene: whether the characters walk and fight, or every move is placed at once.
    bool walks = false;

    void DoMove(const ChessEngine::Move& move);
    void MovePiece(const EnginePiece& piece, int sq64);
    void MovePieceAnima(const EnginePiece& piece, int sq64);

    void ShowMove(const ChessEngine::Move& move) override { DoMove(move); }
    float LastMoveDistance() const override { return distance; }

  protected:
    const ChessEngine::Board* PositionBoard() const override;

  private:
    // The instant move, which also reports its distance.
    void PlaceAt(const EnginePiece& piece, int sq64);
    void MeasureTo(int sq64);
    // Removes the piece's character at once, without walk or fight.
    void TakeOff(const EnginePiece& piece);
};

}  // namespace Assets::Project::Kestrix
