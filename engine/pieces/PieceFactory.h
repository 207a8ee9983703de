#pragma once

#include <array>
#include <cstddef>
#include <variant>

#include "engine/Constants.h"
#include "engine/pieces/Bishop.h"
#include "engine/pieces/King.h"
#include "engine/pieces/Knight.h"
#include "engine/pieces/Pawn.h"
#include "engine/pieces/Queen.h"
#include "engine/pieces/Rook.h"

namespace Assets::Project::ChessEngine::Pieces {

// The pool of one board's piece objects. It owns every object it ever made, standing on a square
// or idle; removed pieces wait in a first-in-first-out queue per piece index and are handed out
// again, oldest first, before a new object is made.
//
// Objects live in a fixed arena inside the factory, so neither making a move (captures,
// promotions) nor taking it back ever touches the heap, and the pieces of a board sit together
// in memory.
class PieceFactory {
  public:
    // More objects than any position can need: a board holds at most 64 pieces, and pieces only
    // get made when no idle one of their index is left.
    static constexpr std::size_t Capacity = 96;
    // Idle objects of one index; a piece list row holds at most ten.
    static constexpr int QueueCapacity = 16;

    PieceFactory() = default;
    PieceFactory(const PieceFactory&) = delete;
    PieceFactory& operator=(const PieceFactory&) = delete;

    // The oldest idle piece of the index, or a new one; either way standing on `square`.
    // Throws IllegalArgumentException for an index outside 1..12.
    Piece* CreatePiece(int pieceIndex, ChessEngine::Square square);
    Piece* CreatePiece(PieceCode piece, ChessEngine::Square square) {
        return CreatePiece(ToInt(piece), square);
    }
    // Parks the piece in the queue of its index; null does nothing.
    void DeletePiece(Piece* piece);

    int IdleCount(int pieceIndex) const;
    std::size_t CreatedCount() const { return created; }

  private:
    struct IdleQueue {
        std::array<Piece*, QueueCapacity> items{};
        int head = 0;
        int size = 0;
    };
    using Slot = std::variant<std::monostate, Pawn, Knight, Bishop, Rook, Queen, King>;

    Piece* MakeNew(int pieceIndex, ChessEngine::Square square);

    std::array<IdleQueue, Constants::PieceTypeCount> idle{};
    std::array<Slot, Capacity> arena{};
    std::size_t created = 0;
};

}  // namespace Assets::Project::ChessEngine::Pieces
