/*
 * Serves pieces from per-index ring queues of idle objects and falls back to the arena only when
 * the queue is empty. A piece goes from CreatePiece to the board and back through DeletePiece,
 * keeping its arena slot throughout. Pointers therefore stay valid for the factory's lifetime, and
 * callers must not free them.
 */
#include "engine/pieces/PieceFactory.h"

#include <stdexcept>

#include "engine/Exceptions.h"

namespace Assets::Project::ChessEngine::Pieces {

Piece* PieceFactory::CreatePiece(int pieceIndex, ChessEngine::Square square) {
    // The same checks, in the same order, as making a new object would apply.
    Piece::GetTypeFromPieceIndex(pieceIndex);
    IdleQueue& queue = idle[static_cast<std::size_t>(pieceIndex)];
    Piece* piece = nullptr;
    if (queue.size > 0) {
        piece = queue.items[static_cast<std::size_t>(queue.head)];
        // The head wraps round the ring: after slot 15 comes slot 0.
        queue.head = (queue.head + 1) % QueueCapacity;
        --queue.size;
    } else {
        piece = MakeNew(pieceIndex, square);
    }
    // A recycled piece still carries the square it stood on before it was parked.
    piece->SetSquare(square);
    return piece;
}

// Park a piece once per removal: duplicates are not detected, and a second entry would hand the
// same object out twice.
void PieceFactory::DeletePiece(Piece* piece) {
    if (piece == nullptr) {
        return;
    }
    const int pieceIndex = piece->Index();
    if (pieceIndex < 1 || pieceIndex >= Constants::PieceTypeCount) {
        throw std::out_of_range("PieceFactory holds pieces of indexes [1..12] only");
    }
    IdleQueue& queue = idle[static_cast<std::size_t>(pieceIndex)];
    if (queue.size >= QueueCapacity) {
        throw std::out_of_range("PieceFactory queue is full");
    }
    // The tail is derived from head and size; with head 14 and size 3 the piece goes to slot 17 %
    // 16 = 1.
    queue.items[static_cast<std::size_t>((queue.head + queue.size) % QueueCapacity)] = piece;
    ++queue.size;
}

int PieceFactory::IdleCount(int pieceIndex) const {
    // Index 0 is accepted here and reports 0, since DeletePiece refuses to queue anything under
    // it.
    if (pieceIndex < 0 || pieceIndex >= Constants::PieceTypeCount) {
        throw std::out_of_range("PieceFactory has indexes of range [0..12]");
    }
    return idle[static_cast<std::size_t>(pieceIndex)].size;
}

Piece* PieceFactory::MakeNew(int pieceIndex, ChessEngine::Square square) {
    if (created >= Capacity) {
        throw std::out_of_range("PieceFactory is out of piece objects");
    }
    Slot& slot = arena[created];
    const ChessEngine::Color color = Piece::GetColorFromPieceIndex(pieceIndex);
    Piece* piece = nullptr;
    switch (Piece::GetTypeFromPieceIndex(pieceIndex)) {
        case PieceKind::Pawn:
            piece = &slot.emplace<Pawn>(color, square);
            break;
        case PieceKind::Knight:
            piece = &slot.emplace<Knight>(color, square);
            break;
        case PieceKind::Bishop:
            piece = &slot.emplace<Bishop>(color, square);
            break;
        case PieceKind::Rook:
            piece = &slot.emplace<Rook>(color, square);
            break;
        case PieceKind::Queen:
            piece = &slot.emplace<Queen>(color, square);
            break;
        case PieceKind::King:
            piece = &slot.emplace<King>(color, square);
            break;
        case PieceKind::OffLimits:
            throw Exceptions::IllegalArgumentException();
    }
    // Counted only after construction succeeded, so a throw above leaves the slot available to the
    // next call.
    ++created;
    return piece;
}

}  // namespace Assets::Project::ChessEngine::Pieces
