#include <algorithm>
#include <cstdint>

#include "engine/AttackLines.h"
#include "engine/Board.h"
#include "engine/CastlingRooks.h"
#include "engine/Exceptions.h"
#include "engine/Failures.h"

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

[[noreturn]] void Refuse(const char* why) {
    Failures::IllegalArgument(why);
}

}  // namespace

// The three piece operations below run on squares that CheckMakeable (or the generator) has
// shown to be playing squares holding what the step expects.

void Board::AddPiece(int pieceIndex, int square, bool foldKey) {
    Piece* piece = pieceFactory.CreatePiece(pieceIndex, square);
    if (foldKey) {
        // Only changes made outside DoMove and UndoMove fold the key here; what is known about
        // the kings no longer holds after them.
        sideToMoveKingAttacked = -1;
        trustedHistory = History.size();
        HashPiece(piece, square);
    }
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

void Board::RemovePiece(int square, bool foldKey) {
    Piece* piece = Pieces[static_cast<std::size_t>(square)];
    if (foldKey) {
        sideToMoveKingAttacked = -1;
        trustedHistory = History.size();
        HashPiece(piece, square);
    }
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

KESTRIX_HOT void Board::MovePiece(int from, int to, bool foldKey) {
    Piece* piece = Pieces[static_cast<std::size_t>(from)];
    const int pieceIndex = IndexAt(from);
    if (foldKey) {
        const auto& keys = Keys::PieceKeys64[static_cast<std::size_t>(pieceIndex)];
        StateKey ^=
            keys[static_cast<std::size_t>(SqIndexes120To64[static_cast<std::size_t>(from)])] ^
            keys[static_cast<std::size_t>(SqIndexes120To64[static_cast<std::size_t>(to)])];
    }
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

// The king was not attacked before a move that left `vacated`; after it, only a slider on the
// line from the king through `vacated` can reach the king.
KESTRIX_HOT bool Board::IsAttackedThrough(int kingSquare, int vacated, Color side) const {
    using AttackLines::Lines;
    const std::size_t difference = AttackLines::DifferenceIndex(kingSquare, vacated);
    const int step = Lines.step[difference];
    if (step == 0) {
        return false;
    }
    int t = kingSquare + step;
    while (IndexAt(t) == 0) {
        t += step;
    }
    const int found = IndexAt(t);
    const int queen = side == White ? 5 : 11;
    const int slider = Lines.diagonal[difference] ? queen - 2 : queen - 1;
    return found == queen || found == slider;
}

namespace {

// Piece kind by piece index (indices beyond 12 read as the sentinel).
constexpr std::array<PieceKind, 16> KindOfIndex = {
    PieceKind::OffLimits, PieceKind::Pawn,      PieceKind::Knight,    PieceKind::Bishop,
    PieceKind::Rook,      PieceKind::Queen,     PieceKind::King,      PieceKind::Pawn,
    PieceKind::Knight,    PieceKind::Bishop,    PieceKind::Rook,      PieceKind::Queen,
    PieceKind::King,      PieceKind::OffLimits, PieceKind::OffLimits, PieceKind::OffLimits};

}  // namespace

// The king of the side to move was not attacked before the last move, which was accepted and was
// neither a castling (two pieces move) nor an en-passant capture (two squares empty). Then only
// the piece that arrived on ToSq, or a slider on the line through the square it left, can attack
// the king now: every other piece of the mover attacks exactly what it attacked before.
KESTRIX_HOT bool Board::IsAttackedByLastMove() const {
    const Move last = History.back().Move;
    const int king = Kings[static_cast<std::size_t>(OnTurn)];
    const auto side = static_cast<Color>(OnTurn ^ 1);
    const int to = last.ToSq();
    const std::size_t difference = AttackLines::DifferenceIndex(to, king);
    const PieceKind kind = KindOfIndex[static_cast<std::size_t>(IndexAt(to) & 15)];
    bool direct = false;
    switch (kind) {
        case PieceKind::Pawn:
            direct = side == White ? (king == to + 9 || king == to + 11)
                                   : (king == to - 9 || king == to - 11);
            break;
        case PieceKind::Knight:
            direct = AttackLines::KnightJump[difference];
            break;
        case PieceKind::Bishop:
        case PieceKind::Rook:
        case PieceKind::Queen: {
            using AttackLines::Lines;
            const int step = Lines.step[difference];
            const bool fits = kind == PieceKind::Queen ||
                              (kind == PieceKind::Bishop) == Lines.diagonal[difference];
            if (step != 0 && fits) {
                int t = to + step;
                while (IndexAt(t) == 0) {
                    t += step;
                }
                direct = t == king;
            }
            break;
        }
        case PieceKind::King:
        case PieceKind::OffLimits:
            // Kings never stand side by side after an accepted move.
            break;
    }
    return direct || IsAttackedThrough(king, last.FromSq(), side);
}

bool Board::SideToMoveInCheck() const {
    if (sideToMoveKingAttacked < 0) {
        // The last move's record and the one before it both passed their legality tests: the
        // king now to move was safe before the last move, which alone can have changed that.
        const std::size_t records = History.size();
        const bool byLastMove =
            records >= trustedHistory + 2 &&
            (History.back().Move.Value() & (Move::isEnPassantMask | Move::isCastleMask)) == 0;
        const bool attacked = byLastMove ? IsAttackedByLastMove()
                                         : IsSquareAttacked(Kings[static_cast<std::size_t>(OnTurn)],
                                                            static_cast<Color>(OnTurn ^ 1));
        sideToMoveKingAttacked = attacked ? 1 : 0;
    }
    return sideToMoveKingAttacked != 0;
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
        const auto rook = CastlingRookFor(to);
        if (!rook) {
            Refuse("Castling ToSq must have one of values C1, C8, G1, G8.");
        }
        if (IndexAt(rook->from) <= 0 || IndexAt(rook->to) != 0) {
            Refuse("DoMove needs the castling rook on its square and its way free.");
        }
    }
}

bool Board::DoMove(const Move& made) {
    // A copy in a register: the int stores below could otherwise alias the caller's move and
    // force it to be read again after each of them.
    const Move move = made;
    CheckMakeable(move);
    const int from = move.FromSq();
    const int to = move.ToSq();
    const Color mover = OnTurn;
    const Color opponent = static_cast<Color>(mover ^ 1);
    if (sideToMoveKingAttacked < 0) {
        SideToMoveInCheck();
    }
    const int movingIndex = IndexAt(from);
    // Unless the king itself moves, it was attacked already, or an en-passant capture empties a
    // second square, the only line towards the king that this move can open is the one through
    // the square it leaves.
    const bool fullTest =
        sideToMoveKingAttacked != 0 || movingIndex == 6 || movingIndex == 12 || move.IsEnPassant();

    // Everything the record keeps is the state before the move, so it is written in one go.
    History.push_back(ChessEngine::UndoMove{move, CastlePerm, EnPassant, FiftyMove,
                                            sideToMoveKingAttacked, StateKey});

    // The key's changes are gathered in a register and stored once at the end; they are the
    // same folds, in the same order, as each piece operation would make on the stored key.
    std::uint64_t key = StateKey;
    const auto pieceKey = [](int pieceIndex, int square) {
        return Keys::PieceKeys64[static_cast<std::size_t>(pieceIndex)][static_cast<std::size_t>(
            SqIndexes120To64[static_cast<std::size_t>(square)])];
    };
    constexpr bool keyDoneHere = false;

    if (move.IsEnPassant()) {
        const int victim = mover == White ? to - 10 : to + 10;
        key ^= pieceKey(IndexAt(victim), victim);
        RemovePiece(victim, keyDoneHere);
    } else if (move.IsCastle()) {
        // Any other square was refused by CheckMakeable.
        const CastlingRook castling = *CastlingRookFor(to);
        const int rook = IndexAt(castling.from);
        key ^= pieceKey(rook, castling.from) ^ pieceKey(rook, castling.to);
        MovePiece(castling.from, castling.to, keyDoneHere);
    }

    if (EnPassant != Sq::None) {
        key ^= pieceKeys[0][static_cast<std::size_t>(EnPassant)];
    }

    // Folding the old rights out and the new ones in cancels out when they stay the same, as
    // they do for most moves.
    const int castlePerm = CastlePerm & castlePermXorValues[static_cast<std::size_t>(from)] &
                           castlePermXorValues[static_cast<std::size_t>(to)];
    if (castlePerm != CastlePerm) {
        key ^= castleKeys[static_cast<std::size_t>(CastlePerm & 15)] ^
               castleKeys[static_cast<std::size_t>(castlePerm & 15)];
        CastlePerm = castlePerm;
    }
    EnPassant = Sq::None;

    ++FiftyMove;

    if (move.CapturedPieceIndex() != 0) {
        key ^= pieceKey(IndexAt(to), to);
        RemovePiece(to, keyDoneHere);
        FiftyMove = 0;
    }

    ++HistoryPly;
    ++Ply;

    if (movingIndex == 1 || movingIndex == 7) {
        FiftyMove = 0;
        if (move.IsPawnStart()) {
            EnPassant = mover == White ? from + 10 : from - 10;
            key ^= pieceKeys[0][static_cast<std::size_t>(EnPassant)];
        }
    }

    key ^= pieceKey(movingIndex, from) ^ pieceKey(movingIndex, to);
    MovePiece(from, to, keyDoneHere);

    if (const int promoted = move.PromotedPieceIndex(); promoted != 0) {
        key ^= pieceKey(movingIndex, to) ^ pieceKey(promoted, to);
        RemovePiece(to, keyDoneHere);
        AddPiece(promoted, to, keyDoneHere);
    }

    if (const int arrived = IndexAt(to); arrived == 6 || arrived == 12) {
        Kings[mover] = to;
    }

    OnTurn = opponent;
    StateKey = key ^ sideKey;
    sideToMoveKingAttacked = -1;

    const bool attacked = fullTest ? IsSquareAttacked(Kings[mover], opponent)
                                   : IsAttackedThrough(Kings[mover], from, opponent);
    if (attacked) {
        UndoMove();
        return false;
    }
    return true;
}

// The search's last ply only counts and scores its children, so it needs DoMove's verdict and
// nothing else. The board after a move differs from this one only on the move's squares, so the
// same attack test runs on these square bytes set as the move would leave them, then put back.
// Making and taking back a move that removes a piece (a capture, or the pawn of a promotion)
// also reorders that piece's row, which the later generation order depends on; that reordering
// is done here too, legal or not, as DoMove and UndoMove would. A castling moves two pieces and
// is simply made and taken back.
bool Board::LeavesKingSafe(const Move& move) {
    if (move.IsCastle()) {
        if (!DoMove(move)) {
            return false;
        }
        UndoMove();
        return true;
    }
    if (sideToMoveKingAttacked < 0) {
        SideToMoveInCheck();
    }
    const int from = move.FromSq();
    const int to = move.ToSq();
    const Color mover = OnTurn;
    const auto opponent = static_cast<Color>(mover ^ 1);
    const int movingIndex = IndexAt(from);
    const int heldIndex = IndexAt(to);
    SetIndexAt(from, 0);
    SetIndexAt(to, movingIndex);
    bool attacked = false;
    if (movingIndex == 6 || movingIndex == 12) {
        // The attack test never reads the square it tests, so the king's byte there is harmless.
        attacked = IsSquareAttacked(to, opponent);
    } else if (move.IsEnPassant()) {
        const int victim = mover == White ? to - 10 : to + 10;
        const int victimIndex = IndexAt(victim);
        SetIndexAt(victim, 0);
        attacked = IsSquareAttacked(Kings[mover], opponent);
        SetIndexAt(victim, victimIndex);
    } else if (sideToMoveKingAttacked != 0) {
        attacked = IsSquareAttacked(Kings[mover], opponent);
    } else {
        attacked = IsAttackedThrough(Kings[mover], from, opponent);
    }
    SetIndexAt(to, heldIndex);
    SetIndexAt(from, movingIndex);
    if (move.IsEnPassant()) {
        PieceList.MoveToBack(Pieces[static_cast<std::size_t>(mover == White ? to - 10 : to + 10)]);
    } else if (heldIndex != 0) {
        PieceList.MoveToBack(Pieces[static_cast<std::size_t>(to)]);
    }
    if (move.PromotedPieceIndex() != 0) {
        PieceList.MoveToBack(Pieces[static_cast<std::size_t>(from)]);
    }
    return !attacked;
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

    // The key goes back to the one the record kept. Folding every change of this take-back out
    // of the current key one by one gives exactly that value, at several times the cost.
    const std::uint64_t keyBefore = record.StateKey;
    CastlePerm = record.CastlePerm;
    FiftyMove = record.FiftyMove;
    EnPassant = record.EnPassant;
    OnTurn = static_cast<Color>(OnTurn ^ 1);
    const Color mover = OnTurn;
    sideToMoveKingAttacked = record.MoverKingAttacked;
    History.pop_back();

    constexpr bool keepKey = false;
    if (move.IsEnPassant()) {
        const int pawnOfOpponent = mover == White ? 7 : 1;
        AddPiece(pawnOfOpponent, mover == White ? to - 10 : to + 10, keepKey);
    } else if (move.IsCastle()) {
        const auto rook = CastlingRookFor(to);
        if (!rook) {
            Failures::IllegalArgument("UndoMove Castling Error.");
        }
        MovePiece(rook->to, rook->from, keepKey);
    }

    MovePiece(to, from, keepKey);

    if (const int back = IndexAt(from); back == 6 || back == 12) {
        Kings[mover] = from;
    }

    if (const int captured = move.CapturedPieceIndex(); captured != 0) {
        AddPiece(captured, to, keepKey);
    }

    if (const int promoted = move.PromotedPieceIndex(); promoted != 0) {
        RemovePiece(from, keepKey);
        AddPiece(Piece::GetColorFromPieceIndex(promoted) == White ? 1 : 7, from, keepKey);
    }
    StateKey = keyBefore;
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
