#include <algorithm>

#include "engine/Board.h"
#include "engine/Exceptions.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;
using Sq = ChessEngine::Square;

namespace {

inline bool IsRealPiece(const Piece* piece) {
    return piece != nullptr && piece->Kind() != PieceKind::OffLimits;
}

[[noreturn]] void Refuse(const char* why) { throw Exceptions::IllegalArgumentException(why); }

}  // namespace

// Everything that would make the steps below touch a square that holds nothing, or leave a
// half-made move behind, is refused here before the board changes. Generated moves on a sound
// position always pass.
void Board::CheckMakeable(const Move& move) const {
    if (OnTurn != White && OnTurn != Black) {
        throw std::out_of_range("DoMove needs White or Black on turn");
    }
    if (!Geometry::IsPlayingSquare(Kings[OnTurn])) {
        throw std::out_of_range("DoMove needs the king of the side to move on the board");
    }
    if (EnPassant != Sq::None && !Geometry::IsPlayingSquare(EnPassant)) {
        throw std::out_of_range("EnPassant is not a playing square");
    }
    const int from = move.FromSq();
    const int to = move.ToSq();
    if (!Geometry::IsPlayingSquare(from) || !Geometry::IsPlayingSquare(to)) {
        throw std::out_of_range("DoMove needs playing squares");
    }
    if (!IsRealPiece(Pieces[static_cast<std::size_t>(from)])) {
        Refuse("DoMove needs a piece on FromSq.");
    }
    const int captured = move.CapturedPieceIndex();
    if (captured > 12) {
        Refuse("DoMove needs a piece index as CapturedPiece.");
    }
    if ((captured != 0) != (Pieces[static_cast<std::size_t>(to)] != nullptr)) {
        Refuse("DoMove needs a piece on ToSq exactly when it captures.");
    }
    const int promoted = move.PromotedPieceIndex();
    if (promoted > 12) {
        Refuse("DoMove needs a piece index as PromotedPiece.");
    }
    if (move.IsEnPassant()) {
        const int behind = OnTurn == White ? to - 10 : to + 10;
        if (!IsRealPiece(Pieces[static_cast<std::size_t>(behind)])) {
            Refuse("DoMove needs the pawn taken en passant.");
        }
    } else if (move.IsCastle()) {
        int rookFrom = 0;
        int rookTo = 0;
        switch (to) {
            case Sq::C1:
                rookFrom = Sq::A1, rookTo = Sq::D1;
                break;
            case Sq::G1:
                rookFrom = Sq::H1, rookTo = Sq::F1;
                break;
            case Sq::C8:
                rookFrom = Sq::A8, rookTo = Sq::D8;
                break;
            case Sq::G8:
                rookFrom = Sq::H8, rookTo = Sq::F8;
                break;
            default:
                Refuse("Castling ToSq must have one of values C1, C8, G1, G8.");
        }
        if (!IsRealPiece(Pieces[static_cast<std::size_t>(rookFrom)]) ||
            Pieces[static_cast<std::size_t>(rookTo)] != nullptr) {
            Refuse("DoMove needs the castling rook on its square and its way free.");
        }
    }
}

bool Board::DoMove(const Move& move) {
    CheckMakeable(move);
    const int from = move.FromSq();
    const int to = move.ToSq();
    const Color mover = OnTurn;

    ChessEngine::UndoMove& record = History.emplace_back();
    record.StateKey = StateKey;

    if (move.IsEnPassant()) {
        RemovePiece(mover == White ? to - 10 : to + 10);
    } else if (move.IsCastle()) {
        switch (to) {
            case Sq::C1:
                MovePiece(Sq::A1, Sq::D1);
                break;
            case Sq::C8:
                MovePiece(Sq::A8, Sq::D8);
                break;
            case Sq::G1:
                MovePiece(Sq::H1, Sq::F1);
                break;
            case Sq::G8:
                MovePiece(Sq::H8, Sq::F8);
                break;
            default:
                break;  // refused by CheckMakeable
        }
    }

    if (EnPassant != Sq::None) {
        HashEnPassant();
    }
    HashCastle();

    record.Move = move;
    record.FiftyMove = FiftyMove;
    record.EnPassant = EnPassant;
    record.CastlePerm = CastlePerm;

    CastlePerm &= castlePermXorValues[static_cast<std::size_t>(from)] &
                  castlePermXorValues[static_cast<std::size_t>(to)];
    EnPassant = Sq::None;
    HashCastle();

    ++FiftyMove;

    if (move.CapturedPieceIndex() != 0) {
        RemovePiece(to);
        FiftyMove = 0;
    }

    ++HistoryPly;
    ++Ply;

    if (Pieces[static_cast<std::size_t>(from)]->Kind() == PieceKind::Pawn) {
        FiftyMove = 0;
        if (move.IsPawnStart()) {
            EnPassant = mover == White ? from + 10 : from - 10;
            HashEnPassant();
        }
    }

    MovePiece(from, to);

    if (const int promoted = move.PromotedPieceIndex(); promoted != 0) {
        RemovePiece(to);
        AddPiece(promoted, to);
    }

    if (Pieces[static_cast<std::size_t>(to)]->Kind() == PieceKind::King) {
        Kings[mover] = to;
    }

    OnTurn = static_cast<Color>(OnTurn ^ 1);
    HashSide();

    if (IsSquareAttacked(Kings[mover], OnTurn)) {
        UndoMove();
        return false;
    }
    return true;
}

void Board::UndoMove() {
    if (History.empty()) {
        throw std::out_of_range("UndoMove needs a move to take back");
    }
    --HistoryPly;
    --Ply;

    const ChessEngine::UndoMove record = History.back();
    History.pop_back();
    const Move& move = record.Move;
    const int from = move.FromSq();
    const int to = move.ToSq();

    if (EnPassant != Sq::None) {
        HashEnPassant();
    }
    HashCastle();

    CastlePerm = record.CastlePerm;
    FiftyMove = record.FiftyMove;
    EnPassant = record.EnPassant;

    if (EnPassant != Sq::None) {
        HashEnPassant();
    }
    HashCastle();

    OnTurn = static_cast<Color>(OnTurn ^ 1);
    HashSide();
    const Color mover = OnTurn;

    if (move.IsEnPassant()) {
        const int pawnOfOpponent = mover == White ? 7 : 1;
        AddPiece(pawnOfOpponent, mover == White ? to - 10 : to + 10);
    } else if (move.IsCastle()) {
        switch (to) {
            case Sq::C1:
                MovePiece(Sq::D1, Sq::A1);
                break;
            case Sq::C8:
                MovePiece(Sq::D8, Sq::A8);
                break;
            case Sq::G1:
                MovePiece(Sq::F1, Sq::H1);
                break;
            case Sq::G8:
                MovePiece(Sq::F8, Sq::H8);
                break;
            default:
                throw Exceptions::IllegalArgumentException("UndoMove Castling Error.");
        }
    }

    MovePiece(to, from);

    if (Pieces[static_cast<std::size_t>(from)]->Kind() == PieceKind::King) {
        Kings[mover] = from;
    }

    if (const int captured = move.CapturedPieceIndex(); captured != 0) {
        AddPiece(captured, to);
    }

    if (const int promoted = move.PromotedPieceIndex(); promoted != 0) {
        RemovePiece(from);
        AddPiece(Piece::GetColorFromPieceIndex(promoted) == White ? 1 : 7, from);
    }
}

bool Board::IsRepetition() const {
    // The records hold the keys before each of the last FiftyMove moves; a board read from a FEN
    // may claim more moves than it has records, so the walk stops at the first record.
    const std::size_t depth =
        std::min(History.size(), static_cast<std::size_t>(std::max(FiftyMove, 0)));
    for (std::size_t n = 1; n <= depth; ++n) {
        if (History[History.size() - n].StateKey == StateKey) {
            return true;
        }
    }
    return false;
}

}  // namespace Assets::Project::ChessEngine
