#include "presentation/animated/TypedPositionSpawner.h"

#include <optional>

#include "match/TypedPositionMatch.h"
#include "platform/core/Transform.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;
using ChessEngine::Move;
using Sq = ChessEngine::Square;

namespace {

struct RookMove {
    int from, to;
};

std::optional<RookMove> CastlingRook(int kingTo) {
    switch (ChessEngine::ToSquare(kingTo)) {
        case Sq::C1:
            return RookMove{ChessEngine::ToInt(Sq::A1), ChessEngine::ToInt(Sq::D1)};
        case Sq::G1:
            return RookMove{ChessEngine::ToInt(Sq::H1), ChessEngine::ToInt(Sq::F1)};
        case Sq::C8:
            return RookMove{ChessEngine::ToInt(Sq::A8), ChessEngine::ToInt(Sq::D8)};
        case Sq::G8:
            return RookMove{ChessEngine::ToInt(Sq::H8), ChessEngine::ToInt(Sq::F8)};
        default:
            return std::nullopt;
    }
}

}  // namespace

const Board* TypedPositionSpawner::PositionBoard() const {
    const TypedPositionMatch* controller = gc.Get();
    return controller != nullptr ? &controller->Board() : nullptr;
}

void TypedPositionSpawner::MeasureTo(int sq64) {
    const glm::vec3 p = ToWorldPoint(sq64);
    distance = glm::length(GetTransform().Position() - p);
}

void TypedPositionSpawner::TakeOff(const EnginePiece& piece) {
    Pieces::PieceWrapper* wrapper = FindPieceWrapper(piece);
    DestroyPieceBackup(piece);
    // Gone at the end of the frame; until then it stands on no square, so nothing later in
    // this frame finds it where the move put another piece.
    if (wrapper != nullptr)
        wrapper->Square = ChessEngine::ToInt(Sq::None);
}

void TypedPositionSpawner::PlaceAt(const EnginePiece& piece, int sq64) {
    SnapMovePieces(piece, sq64);
    MeasureTo(sq64);
}

void TypedPositionSpawner::MovePieceAnima(const EnginePiece& piece, int sq64) {
    // The agent keeps the speed it has.
    WalkTo(Require(piece.Square()), sq64, nullptr);
}

void TypedPositionSpawner::MovePiece(const EnginePiece& piece, int sq64) {
    if (walks)
        MovePieceAnima(piece, sq64);
    else
        PlaceAt(piece, sq64);
}

void TypedPositionSpawner::DoMove(const Move& move) {
    const Board* board = PositionBoard();
    if (board == nullptr)
        return;
    const int from = move.FromSq();
    const int to = move.ToSq();
    const auto pieceOn = [&](int sq) -> const EnginePiece* { return board->PieceAt(sq); };
    if (move.IsEnPassant()) {
        const int taken = board->OnTurn() == ChessEngine::White ? to - 10 : to + 10;
        if (walks) {
            // The pawn walks to the taken pawn, fights it, and walks on to its square.
            DestroyPieceInPassant(*pieceOn(taken), *pieceOn(from), Board::Sq64(to));
            return;
        }
        TakeOff(*pieceOn(taken));
        PlaceAt(*pieceOn(from), Board::Sq64(to));
        return;
    }
    if (move.IsCastle()) {
        if (const auto rook = CastlingRook(to); rook && pieceOn(rook->from) != nullptr)
            MovePiece(*pieceOn(rook->from), Board::Sq64(rook->to));
    }
    if (move.CapturedPiece()) {
        if (walks)
            DestroyPiece(*pieceOn(to));  // the fight removes it
        else
            TakeOff(*pieceOn(to));
    }
    if (move.PromotedPiece()) {
        // The controller places the new piece once the board has the move.
        TakeOff(*pieceOn(from));
        if (walks && pieceOn(to) != nullptr)
            TakeOff(*pieceOn(to));
        MeasureTo(Board::Sq64(to));
        return;
    }
    MovePiece(*pieceOn(from), Board::Sq64(to));
}

}  // namespace Assets::Project::Kestrix
