#include "presentation/animated/AnimatedMatchSpawner.h"

#include "engine/CastlingRooks.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "presentation/animated/MoveReadiness.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;
using ChessEngine::Move;
using Sq = ChessEngine::Square;

namespace {

constexpr float kPromotionToBotmoveSeconds = 3.0f;

}  // namespace

const Board* AnimatedMatchSpawner::PositionBoard() const {
    const MatchController* controller = match.Get();
    return controller != nullptr ? &controller->Board() : nullptr;
}

bool AnimatedMatchSpawner::FollowsReadiness() const {
    const MatchController* controller = match.Get();
    return controller != nullptr && controller->Settings.pacing == ComputerPacing::WaitForReadiness;
}

void AnimatedMatchSpawner::MeasureTo(int sq64) {
    const glm::vec3 p = ToWorldPoint(sq64);
    distance = glm::length(GetTransform().Position() - p);
}

void AnimatedMatchSpawner::TakeOff(const EnginePiece& piece) {
    Pieces::PieceWrapper* wrapper = FindPieceWrapper(piece);
    RemoveCharacterAtOnce(piece);
    // Gone at the end of the frame; until then it stands on no square, so nothing later in
    // this frame finds it where the move put another piece.
    if (wrapper != nullptr)
        wrapper->Square = ChessEngine::ToInt(Sq::None);
}

void AnimatedMatchSpawner::PlaceAt(const EnginePiece& piece, int sq64) {
    SnapMovePieces(piece, sq64);
    MeasureTo(sq64);
}

void AnimatedMatchSpawner::MovePiece(const EnginePiece& piece, int sq64) {
    if (walks)
        WalkTo(Require(piece.Square()), sq64, walkSpeed ? &*walkSpeed : nullptr);
    else
        PlaceAt(piece, sq64);
}

void AnimatedMatchSpawner::DoMove(const Move& move) {
    const Board* board = PositionBoard();
    if (board == nullptr)
        return;
    const int from = move.FromSq();
    const int to = move.ToSq();
    const auto pieceOn = [&](auto sq) -> const EnginePiece* { return board->PieceAt(sq); };
    const bool readiness = FollowsReadiness();
    if (move.IsEnPassant()) {
        const int taken = board->OnTurn() == ChessEngine::White ? to - 10 : to + 10;
        if (walks) {
            // The pawn walks to the taken pawn, fights it, and walks on to its square.
            ShowEnPassantCapture(*pieceOn(taken), *pieceOn(from), Board::Sq64(to));
            return;
        }
        // Without walks nobody fights: the taken pawn goes at once.
        TakeOff(*pieceOn(taken));
        PlaceAt(*pieceOn(from), Board::Sq64(to));
        return;
    }
    if (move.IsCastle()) {
        if (const auto rook = ChessEngine::CastlingRookFor(to);
            rook && pieceOn(rook->from) != nullptr) {
            if (readiness) {
                castlingRook = FindPieceWrapper(ChessEngine::ToInt(rook->from));
                castlingKing = FindPieceWrapper(from);
            }
            MovePiece(*pieceOn(rook->from), Board::Sq64(rook->to));
        }
        if (readiness) {
            ++castlingNumber;
            kingArrived = rookArrived = false;
            castlingShown = walks;
        }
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
        if (MoveReadiness* c = readiness ? Current() : nullptr) {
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
    if (MoveReadiness* c = Current(); c != nullptr && !castlingShown)
        c->botmove = false;
}

void AnimatedMatchSpawner::CharacterArrived(Pieces::PieceWrapper& character) {
    if (!castlingShown)
        return;
    if (castlingKing == &character)
        kingArrived = true;
    if (castlingRook == &character)
        rookArrived = true;
    if (kingArrived && rookArrived)
        castlingShown = false;
}

void AnimatedMatchSpawner::ClearCastling(int castling) {
    if (castling == castlingNumber)
        castlingShown = false;
}

}  // namespace Assets::Project::Kestrix
