#include <algorithm>

#include "engine/Board.h"
#include "engine/Failures.h"
#include "engine/Exceptions.h"

// The piece operations and the pre-check run several times per move made; inline them into
// DoMove and UndoMove.
#if defined(__GNUC__)
#define KESTRIX_HOT inline __attribute__((always_inline))
#else
#define KESTRIX_HOT inline
#endif

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;
using Sq = ChessEngine::Square;

namespace {


[[noreturn]] void Refuse(const char* why) { Failures::IllegalArgument(why); }

}  // namespace

// The three piece operations below run on squares that CheckMakeable (or the generator) has
// shown to be playing squares holding what the step expects.

void Board::AddPiece(int pieceIndex, int square) {
    Piece* piece = pieceFactory.CreatePiece(pieceIndex, square);
    HashPiece(piece, square);
    Pieces[static_cast<std::size_t>(square)] = piece;
    SetIndexAt(square, pieceIndex);
    PieceList.AddPiece(piece);
    if (piece->Kind() == PieceKind::Pawn) {
        const int sq64 = SqIndexes120To64[static_cast<std::size_t>(square)];
        Pawns[piece->Color()].SetSq64(sq64);
        Pawns[Both].SetSq64(sq64);
    }
    Material[piece->Color()] += piece->Value();
}

void Board::RemovePiece(int square) {
    Piece* piece = Pieces[static_cast<std::size_t>(square)];
    HashPiece(piece, square);
    Pieces[static_cast<std::size_t>(square)] = nullptr;
    SetIndexAt(square, 0);
    PieceList.RemovePiece(piece);
    pieceFactory.DeletePiece(piece);
    if (piece->Kind() == PieceKind::Pawn) {
        const int sq64 = SqIndexes120To64[static_cast<std::size_t>(square)];
        Pawns[piece->Color()].ClearSq64(sq64);
        Pawns[Both].ClearSq64(sq64);
    }
    Material[piece->Color()] -= piece->Value();
}

KESTRIX_HOT void Board::MovePiece(int from, int to) {
    Piece* piece = Pieces[static_cast<std::size_t>(from)];
    const int pieceIndex = IndexAt(from);
    const auto& keys = Keys::PieceKeys64[static_cast<std::size_t>(pieceIndex)];
    StateKey ^= keys[static_cast<std::size_t>(SqIndexes120To64[static_cast<std::size_t>(from)])] ^
                keys[static_cast<std::size_t>(SqIndexes120To64[static_cast<std::size_t>(to)])];
    Pieces[static_cast<std::size_t>(from)] = nullptr;
    SetIndexAt(from, 0);
    piece->SetSquare(to);
    Pieces[static_cast<std::size_t>(to)] = piece;
    SetIndexAt(to, pieceIndex);
    if (pieceIndex == 1 || pieceIndex == 7) {
        const int from64 = SqIndexes120To64[static_cast<std::size_t>(from)];
        const int to64 = SqIndexes120To64[static_cast<std::size_t>(to)];
        Bitboard& own = Pawns[pieceIndex == 1 ? White : Black];
        own.ClearSq64(from64);
        own.SetSq64(to64);
        Pawns[Both].ClearSq64(from64);
        Pawns[Both].SetSq64(to64);
    }
}

// Everything that would make the steps below touch a square that holds nothing, or leave a
// half-made move behind, is refused here before the board changes. Generated moves on a sound
// position always pass.
KESTRIX_HOT void Board::CheckMakeable(const Move& move) const {
    // The common case in one branch: a plain move between playing squares on a sound board.
    const int from = move.FromSq();
    const int to = move.ToSq();
    const int toIndex = IndexAt(to);
    const int captured = move.CapturedPieceIndex();
    const bool plain =
        static_cast<unsigned>(OnTurn) <= 1u &&
        Geometry::IsPlayingSquare(Kings[static_cast<std::size_t>(OnTurn & 1)]) &&
        static_cast<unsigned>(EnPassant) < static_cast<unsigned>(Constants::BoardSquareCount) &&
        toIndex >= 0 && IndexAt(from) > 0 && captured <= 12 && move.PromotedPieceIndex() <= 12 &&
        (captured != 0) == (toIndex != 0) &&
        (move.Value() & (Move::isEnPassantMask | Move::isCastleMask)) == 0;
    if (plain) [[likely]] {
        return;
    }
    CheckMakeableInDetail(move);
}

void Board::CheckMakeableInDetail(const Move& move) const {
    if (OnTurn != White && OnTurn != Black) {
        Failures::OutOfRange("DoMove needs White or Black on turn");
    }
    if (!Geometry::IsPlayingSquare(Kings[OnTurn])) {
        Failures::OutOfRange("DoMove needs the king of the side to move on the board");
    }
    // Square.None (99) is inside the key table too.
    if (static_cast<unsigned>(EnPassant) >= static_cast<unsigned>(Constants::BoardSquareCount)) {
        Failures::OutOfRange("EnPassant is not a square");
    }
    // A move's squares are 7-bit fields, and the square codes cover 0..127.
    const int from = move.FromSq();
    const int to = move.ToSq();
    if (IndexAt(to) < 0) {
        Failures::OutOfRange("DoMove needs playing squares");
    }
    if (IndexAt(from) <= 0) {
        Refuse("DoMove needs a piece on FromSq.");
    }
    const int captured = move.CapturedPieceIndex();
    if (captured > 12) {
        Refuse("DoMove needs a piece index as CapturedPiece.");
    }
    if ((captured != 0) != (IndexAt(to) != 0)) {
        Refuse("DoMove needs a piece on ToSq exactly when it captures.");
    }
    const int promoted = move.PromotedPieceIndex();
    if (promoted > 12) {
        Refuse("DoMove needs a piece index as PromotedPiece.");
    }
    if (move.IsEnPassant()) {
        const int behind = OnTurn == White ? to - 10 : to + 10;
        if (IndexAt(behind) <= 0) {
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
        if (IndexAt(rookFrom) <= 0 || IndexAt(rookTo) != 0) {
            Refuse("DoMove needs the castling rook on its square and its way free.");
        }
    }
}

bool Board::DoMove(const Move& move) {
    CheckMakeable(move);
    const int from = move.FromSq();
    const int to = move.ToSq();
    const Color mover = OnTurn;
    const Color opponent = static_cast<Color>(mover ^ 1);
    if (sideToMoveKingAttacked < 0) {
        sideToMoveKingAttacked = IsSquareAttacked(Kings[mover], opponent) ? 1 : 0;
    }
    const int movingIndex = IndexAt(from);
    // Unless the king itself moves, it was attacked already, or an en-passant capture empties a
    // second square, the only line towards the king that this move can open is the one through
    // the square it leaves.
    const bool fullTest = sideToMoveKingAttacked != 0 || movingIndex == 6 || movingIndex == 12 ||
                          move.IsEnPassant();

    // Everything the record keeps is the state before the move, so it is written in one go.
    History.push_back(ChessEngine::UndoMove{move, CastlePerm, EnPassant, FiftyMove,
                                            sideToMoveKingAttacked, StateKey});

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

    // Folding the old rights out and the new ones in cancels out when they stay the same, as
    // they do for most moves.
    const int castlePerm = CastlePerm & castlePermXorValues[static_cast<std::size_t>(from)] &
                           castlePermXorValues[static_cast<std::size_t>(to)];
    if (castlePerm != CastlePerm) {
        HashCastle();
        CastlePerm = castlePerm;
        HashCastle();
    }
    EnPassant = Sq::None;

    ++FiftyMove;

    if (move.CapturedPieceIndex() != 0) {
        RemovePiece(to);
        FiftyMove = 0;
    }

    ++HistoryPly;
    ++Ply;

    if (movingIndex == 1 || movingIndex == 7) {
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

    if (const int arrived = IndexAt(to); arrived == 6 || arrived == 12) {
        Kings[mover] = to;
    }

    OnTurn = static_cast<Color>(OnTurn ^ 1);
    HashSide();
    sideToMoveKingAttacked = -1;

    const bool attacked = fullTest ? IsSquareAttacked(Kings[mover], opponent)
                                   : IsAttackedThrough(Kings[mover], from, opponent);
    if (attacked) {
        UndoMove();
        return false;
    }
    return true;
}

void Board::UndoMove() {
    if (History.empty()) {
        Failures::OutOfRange("UndoMove needs a move to take back");
    }
    --HistoryPly;
    --Ply;

    // Read in place and dropped at the end: copying the record out first costs more than the
    // rest of the bookkeeping.
    const ChessEngine::UndoMove& record = History.back();
    const Move move = record.Move;
    const int from = move.FromSq();
    const int to = move.ToSq();

    if (EnPassant != Sq::None) {
        HashEnPassant();
    }
    if (CastlePerm != record.CastlePerm) {
        HashCastle();
        CastlePerm = record.CastlePerm;
        HashCastle();
    }
    FiftyMove = record.FiftyMove;
    EnPassant = record.EnPassant;
    if (EnPassant != Sq::None) {
        HashEnPassant();
    }

    OnTurn = static_cast<Color>(OnTurn ^ 1);
    HashSide();
    const Color mover = OnTurn;
    sideToMoveKingAttacked = record.MoverKingAttacked;
    History.pop_back();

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
                Failures::IllegalArgument("UndoMove Castling Error.");
        }
    }

    MovePiece(to, from);

    if (const int back = IndexAt(from); back == 6 || back == 12) {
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
