#pragma once

#include <array>
#include <stdexcept>

#include "engine/Constants.h"
#include "engine/Move.h"

namespace Assets::Project::ChessEngine {

class Board;

// The moves of one generation, in a fixed array (no heap), each scored as it is added: captures
// by most valuable victim then least valuable attacker (100..605), en-passant captures 105, quiet
// moves 0.
class MoveList {
  public:
    static constexpr int maxMoves = 256;

    MoveList() = default;

    // Positions 0..255; beyond, std::out_of_range.
    Move& operator[](int index) { return Moves[Checked(index)]; }
    const Move& operator[](int index) const { return Moves[Checked(index)]; }

    void AddQuietMove(Move move) {
        move.SetScore(0);
        Add(move);
    }
    // The move must carry a captured piece and its mover must stand on FromSq of `board`.
    void AddCaptureMove(const Board& board, Move move);
    void AddEnPassantMove(Move move) {
        move.SetScore(105);
        Add(move);
    }
    // A pawn move to the last rank becomes the four promotions: queen, rook, bishop, knight.
    void AddPawnQuietMove(Color onTurn, int fromSq, int toSq);
    void AddPawnCaptureMove(const Board& board, Color onTurn, int fromSq, int toSq,
                            int capturedPiece);

    // Brings the best-scored move from moveIndex on to moveIndex and returns it; ties and
    // non-positive scores keep the current order.
    Move PickNextMove(int moveIndex);

    const Move* begin() const { return Moves.data(); }
    const Move* end() const { return Moves.data() + Count; }
    Move* begin() { return Moves.data(); }
    Move* end() { return Moves.data() + Count; }

    std::array<Move, maxMoves> Moves;
    int Count = 0;

  private:
    friend class Board;

    static int Checked(int index) {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(maxMoves)) {
            throw std::out_of_range("MoveList index out of range");
        }
        return index;
    }
    void Add(const Move& move) {
        if (Count >= maxMoves) {
            throw std::out_of_range("MoveList is full");
        }
        Moves[Count++] = move;
    }
    void AddScored(Move move, int score) {
        move.SetScore(score);
        Add(move);
    }
    void Swap(int i, int j) {
        const Move held = Moves[i];
        Moves[i] = Moves[j];
        Moves[j] = held;
    }
};

}  // namespace Assets::Project::ChessEngine
