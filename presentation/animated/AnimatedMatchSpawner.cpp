#include "presentation/animated/AnimatedMatchSpawner.h"

#include "match/AnimatedMatch.h"
#include "presentation/animated/MoveReadiness.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;
using ChessEngine::Move;
using Sq = ChessEngine::Square;

namespace {

constexpr float kPromotionToBotmoveSeconds = 3.0f;

struct RookWalk {
    int from, to;
};

std::optional<RookWalk> CastlingRook(int kingTo) {
    switch (ChessEngine::ToSquare(kingTo)) {
        case Sq::C1:
            return RookWalk{ChessEngine::ToInt(Sq::A1), ChessEngine::ToInt(Sq::D1)};
        case Sq::G1:
            return RookWalk{ChessEngine::ToInt(Sq::H1), ChessEngine::ToInt(Sq::F1)};
        case Sq::C8:
            return RookWalk{ChessEngine::ToInt(Sq::A8), ChessEngine::ToInt(Sq::D8)};
        case Sq::G8:
            return RookWalk{ChessEngine::ToInt(Sq::H8), ChessEngine::ToInt(Sq::F8)};
        default:
            return std::nullopt;
    }
}

}  // namespace

const Board* AnimatedMatchSpawner::PositionBoard() const {
    const AnimatedMatch* controller = gc.Get();
    return controller != nullptr ? &controller->Board() : nullptr;
}

void AnimatedMatchSpawner::MovePiece(const EnginePiece& piece, int sq64) {
    if (walkSpeed)
        WalkTo(Require(piece.Square()), sq64, &*walkSpeed);
    else
        SnapMovePieces(piece, sq64);
}

void AnimatedMatchSpawner::DoMove(const Move& move) {
    const Board* board = PositionBoard();
    if (board == nullptr)
        return;
    const int from = move.FromSq();
    const int to = move.ToSq();
    const auto pieceOn = [&](int sq) -> const EnginePiece* { return board->PieceAt(sq); };
    const bool animated = walkSpeed.has_value();
    if (move.IsEnPassant()) {
        const int taken = board->OnTurn() == ChessEngine::White ? to - 10 : to + 10;
        if (animated) {
            DestroyPieceInPassant(*pieceOn(taken), *pieceOn(from), Board::Sq64(to));
            return;
        }
        // Without walks nobody fights: the taken pawn goes at once.
        DestroyPieceBackup(*pieceOn(taken));
    } else if (move.IsCastle()) {
        if (const auto rook = CastlingRook(to); rook && pieceOn(rook->from) != nullptr) {
            castlingRook = FindPieceWrapper(rook->from);
            castlingKing = FindPieceWrapper(from);
            MovePiece(*pieceOn(rook->from), Board::Sq64(rook->to));
        }
        ++castlingNumber;
        kingArrived = rookArrived = false;
        castleon = animated;
    }
    if (move.CapturedPiece()) {
        if (animated)
            DestroyPiece(*pieceOn(to));
        else
            DestroyPieceBackup(*pieceOn(to));
    }
    if (move.PromotedPiece()) {
        DestroyPieceBackup(*pieceOn(from));
        if (animated && pieceOn(to) != nullptr)
            DestroyPieceBackup(*pieceOn(to));
        if (MoveReadiness* c = Current()) {
            if (c->Pause)
                c->SetPause(false);
            // No walk will end: the computer's next move goes once the new piece has been seen.
            if (c->botmove)
                StartRoutine(ClearBotmoveAfterPromotion());
        }
        return;
    }
    MovePiece(*pieceOn(from), Board::Sq64(to));
}

Platform::Routine AnimatedMatchSpawner::ClearBotmoveAfterPromotion() {
    co_await Platform::WaitForSeconds{kPromotionToBotmoveSeconds};
    if (MoveReadiness* c = Current(); c != nullptr && !castleon)
        c->botmove = false;
}

void AnimatedMatchSpawner::CharacterArrived(Pieces::PieceWrapper& character) {
    if (!castleon)
        return;
    if (castlingKing == &character)
        kingArrived = true;
    if (castlingRook == &character)
        rookArrived = true;
    if (kingArrived && rookArrived)
        castleon = false;
}

void AnimatedMatchSpawner::ClearCastling(int castling) {
    if (castling == castlingNumber)
        castleon = false;
}

}  // namespace Assets::Project::Kestrix
