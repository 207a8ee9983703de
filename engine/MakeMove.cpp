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

namespace {

[[noreturn]] void Refuse(const char* why) {
    Failures::IllegalArgument(why);
}

}  // namespace

// The three piece operations below run on squares that CheckMakeable (or the generator) has
// shown to be playing squares holding what the step expects.

void Board::AddPiece(PieceCode code, Square square, bool foldKey) {
    Piece* piece = pieceFactory.CreatePiece(code, square);
    if (foldKey) {
        // Only changes made outside DoMove and UndoMove fold the key here; what is known about
        // the kings no longer holds after them.
        sideToMoveKingAttacked = -1;
        trustedHistory = history.size();
        HashPiece(piece, square);
    }
    pieces[square] = piece;
    SetCodeAt(square, code);
    pieceList.AddPiece(piece);
    if (piece->Kind() == PieceKind::Pawn) {
        const Square64 sq64 = Geometry::To64(square);
        pawns[piece->Color()].SetSq64(sq64);
        pawns[Both].SetSq64(sq64);
    }
    material[piece->Color()] += piece->Value();
}

void Board::RemovePiece(Square square, bool foldKey) {
    Piece* piece = pieces[square];
    if (foldKey) {
        sideToMoveKingAttacked = -1;
        trustedHistory = history.size();
        HashPiece(piece, square);
    }
    pieces[square] = nullptr;
    SetCodeAt(square, PieceCode::Empty);
    pieceList.RemovePiece(piece);
    pieceFactory.DeletePiece(piece);
    if (piece->Kind() == PieceKind::Pawn) {
        const Square64 sq64 = Geometry::To64(square);
        pawns[piece->Color()].ClearSq64(sq64);
        pawns[Both].ClearSq64(sq64);
    }
    material[piece->Color()] -= piece->Value();
}

KESTRIX_HOT void Board::MovePiece(Square from, Square to, bool foldKey) {
    Piece* piece = pieces[from];
    const PieceCode code = CodeAt(from);
    if (foldKey) {
        const auto& keys = Keys::PieceKeys64[code];
        stateKey ^= keys[Geometry::To64(from)] ^ keys[Geometry::To64(to)];
    }
    pieces[from] = nullptr;
    SetCodeAt(from, PieceCode::Empty);
    piece->SetSquare(to);
    pieces[to] = piece;
    SetCodeAt(to, code);
    if (IsPawn(code)) {
        const Square64 from64 = Geometry::To64(from);
        const Square64 to64 = Geometry::To64(to);
        Bitboard& own = pawns[ColorOf(code)];
        own.ClearSq64(from64);
        own.SetSq64(to64);
        pawns[Both].ClearSq64(from64);
        pawns[Both].SetSq64(to64);
    }
}

// The king was not attacked before a move that left `vacated`; after it, only a slider on the
// line from the king through `vacated` can reach the king.
KESTRIX_HOT bool Board::IsAttackedThrough(Square kingSquare, Square vacated, Color side) const {
    using AttackLines::Lines;
    const std::size_t difference = AttackLines::DifferenceIndex(kingSquare, vacated);
    const int step = Lines.step[difference];
    if (step == 0) {
        return false;
    }
    Square t = kingSquare + step;
    while (CodeAt(t) == PieceCode::Empty) {
        t += step;
    }
    const PieceCode found = CodeAt(t);
    const PieceCode queen = WithColor(PieceCode::WhiteQueen, side);
    const PieceCode slider = Lines.diagonal[difference] ? queen - 2 : queen - 1;
    return found == queen || found == slider;
}

namespace {

// Piece kind by piece index (indices beyond 12 read as the sentinel).
constexpr TableBy<PieceCode, PieceKind, 16> KindOfCode = {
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
    const Move last = history.back().Move;
    const Square king = kings[onTurn];
    const Color side = OtherSide(onTurn);
    const Square to = last.To();
    const std::size_t difference = AttackLines::DifferenceIndex(to, king);
    const PieceKind kind = KindOfCode[ToInt(CodeAt(to)) & 15];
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
                Square t = to + step;
                while (CodeAt(t) == PieceCode::Empty) {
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
    return direct || IsAttackedThrough(king, last.From(), side);
}

bool Board::SideToMoveInCheck() const {
    if (sideToMoveKingAttacked < 0) {
        // The last move's record and the one before it both passed their legality tests: the
        // king now to move was safe before the last move, which alone can have changed that.
        const std::size_t records = history.size();
        const bool byLastMove =
            records >= trustedHistory + 2 &&
            (history.back().Move.Value() & (Move::isEnPassantMask | Move::isCastleMask)) == 0;
        const bool attacked = byLastMove ? IsAttackedByLastMove()
                                         : IsSquareAttacked(kings[onTurn], OtherSide(onTurn));
        sideToMoveKingAttacked = attacked ? 1 : 0;
    }
    return sideToMoveKingAttacked != 0;
}

// Everything that would make the steps below touch a square that holds nothing, or leave a
// half-made move behind, is refused here before the board changes. Generated moves on a sound
// position always pass.
KESTRIX_HOT void Board::CheckMakeable(const Move& move) const {
    // The common case in one branch: a plain move between playing squares on a sound board.
    const Square from = move.From();
    const Square to = move.To();
    const int toCode = ToInt(CodeAt(to));
    const int captured = move.CapturedPieceIndex();
    const bool plain =
        static_cast<unsigned>(onTurn) <= 1u && Geometry::IsPlayingSquare(kings[onTurn & 1]) &&
        static_cast<unsigned>(enPassant) < static_cast<unsigned>(Constants::BoardSquareCount) &&
        toCode >= 0 && ToInt(CodeAt(from)) > 0 && captured <= 12 &&
        move.PromotedPieceIndex() <= 12 && (captured != 0) == (toCode != 0) &&
        (move.Value() & (Move::isEnPassantMask | Move::isCastleMask)) == 0;
    if (plain) [[likely]] {
        return;
    }
    CheckMakeableInDetail(move);
}

void Board::CheckMakeableInDetail(const Move& move) const {
    if (onTurn != White && onTurn != Black) {
        Failures::OutOfRange("DoMove needs White or Black on turn");
    }
    if (!Geometry::IsPlayingSquare(kings[onTurn])) {
        Failures::OutOfRange("DoMove needs the king of the side to move on the board");
    }
    // Square.None (99) is inside the key table too.
    if (static_cast<unsigned>(enPassant) >= static_cast<unsigned>(Constants::BoardSquareCount)) {
        Failures::OutOfRange("EnPassant is not a square");
    }
    // A move's squares are 7-bit fields, and the square codes cover 0..127.
    const Square from = move.From();
    const Square to = move.To();
    if (ToInt(CodeAt(to)) < 0) {
        Failures::OutOfRange("DoMove needs playing squares");
    }
    if (ToInt(CodeAt(from)) <= 0) {
        Refuse("DoMove needs a piece on FromSq.");
    }
    const int captured = move.CapturedPieceIndex();
    if (captured > 12) {
        Refuse("DoMove needs a piece index as CapturedPiece.");
    }
    if ((captured != 0) != (CodeAt(to) != PieceCode::Empty)) {
        Refuse("DoMove needs a piece on ToSq exactly when it captures.");
    }
    const int promoted = move.PromotedPieceIndex();
    if (promoted > 12) {
        Refuse("DoMove needs a piece index as PromotedPiece.");
    }
    if (move.IsEnPassant()) {
        const Square behind = onTurn == White ? to - 10 : to + 10;
        if (ToInt(CodeAt(behind)) <= 0) {
            Refuse("DoMove needs the pawn taken en passant.");
        }
    } else if (move.IsCastle()) {
        const auto rook = CastlingRookFor(to);
        if (!rook) {
            Refuse("Castling ToSq must have one of values C1, C8, G1, G8.");
        }
        if (ToInt(CodeAt(rook->from)) <= 0 || CodeAt(rook->to) != PieceCode::Empty) {
            Refuse("DoMove needs the castling rook on its square and its way free.");
        }
    }
}

bool Board::DoMove(const Move& made) {
    // A copy in a register: the int stores below could otherwise alias the caller's move and
    // force it to be read again after each of them.
    const Move move = made;
    CheckMakeable(move);
    const Square from = move.From();
    const Square to = move.To();
    const Color mover = onTurn;
    const Color opponent = OtherSide(mover);
    if (sideToMoveKingAttacked < 0) {
        SideToMoveInCheck();
    }
    const PieceCode moving = CodeAt(from);
    // Unless the king itself moves, it was attacked already, or an en-passant capture empties a
    // second square, the only line towards the king that this move can open is the one through
    // the square it leaves.
    const bool fullTest = sideToMoveKingAttacked != 0 || IsKing(moving) || move.IsEnPassant();

    // Everything the record keeps is the state before the move, so it is written in one go.
    history.push_back(ChessEngine::UndoMove{move, castlePerm, enPassant, fiftyMove,
                                            sideToMoveKingAttacked, stateKey});

    // The key's changes are gathered in a register and stored once at the end; they are the
    // same folds, in the same order, as each piece operation would make on the stored key.
    std::uint64_t key = stateKey;
    const auto pieceKey = [](PieceCode piece, Square square) {
        return Keys::PieceKeys64[piece][Geometry::To64(square)];
    };
    constexpr bool keyDoneHere = false;

    if (move.IsEnPassant()) {
        const Square victim = mover == White ? to - 10 : to + 10;
        key ^= pieceKey(CodeAt(victim), victim);
        RemovePiece(victim, keyDoneHere);
    } else if (move.IsCastle()) {
        // Any other square was refused by CheckMakeable.
        const CastlingRook castling = *CastlingRookFor(to);
        const PieceCode rook = CodeAt(castling.from);
        key ^= pieceKey(rook, castling.from) ^ pieceKey(rook, castling.to);
        MovePiece(castling.from, castling.to, keyDoneHere);
    }

    if (enPassant != Square::None) {
        key ^= pieceKeys[0][IndexOf(enPassant)];
    }

    // Folding the old rights out and the new ones in cancels out when they stay the same, as
    // they do for most moves.
    const int rightsLeft = castlePerm & castlePermXorValues[from] & castlePermXorValues[to];
    if (rightsLeft != castlePerm) {
        key ^= castleKeys[static_cast<std::size_t>(castlePerm & 15)] ^
               castleKeys[static_cast<std::size_t>(rightsLeft & 15)];
        castlePerm = rightsLeft;
    }
    enPassant = Square::None;

    ++fiftyMove;

    if (move.Captured() != PieceCode::Empty) {
        key ^= pieceKey(CodeAt(to), to);
        RemovePiece(to, keyDoneHere);
        fiftyMove = 0;
    }

    ++historyPly;
    ++Ply;

    if (IsPawn(moving)) {
        fiftyMove = 0;
        if (move.IsPawnStart()) {
            enPassant = mover == White ? from + 10 : from - 10;
            key ^= pieceKeys[0][IndexOf(enPassant)];
        }
    }

    key ^= pieceKey(moving, from) ^ pieceKey(moving, to);
    MovePiece(from, to, keyDoneHere);

    if (const PieceCode promoted = move.Promoted(); promoted != PieceCode::Empty) {
        key ^= pieceKey(moving, to) ^ pieceKey(promoted, to);
        RemovePiece(to, keyDoneHere);
        AddPiece(promoted, to, keyDoneHere);
    }

    if (IsKing(CodeAt(to))) {
        kings[mover] = to;
    }

    onTurn = opponent;
    stateKey = key ^ sideKey;
    sideToMoveKingAttacked = -1;

    const bool attacked = fullTest ? IsSquareAttacked(kings[mover], opponent)
                                   : IsAttackedThrough(kings[mover], from, opponent);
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
    const Square from = move.From();
    const Square to = move.To();
    const Color mover = onTurn;
    const Color opponent = OtherSide(mover);
    const PieceCode moving = CodeAt(from);
    const PieceCode held = CodeAt(to);
    SetCodeAt(from, PieceCode::Empty);
    SetCodeAt(to, moving);
    bool attacked = false;
    if (IsKing(moving)) {
        // The attack test never reads the square it tests, so the king's byte there is harmless.
        attacked = IsSquareAttacked(to, opponent);
    } else if (move.IsEnPassant()) {
        const Square victim = mover == White ? to - 10 : to + 10;
        const PieceCode victimCode = CodeAt(victim);
        SetCodeAt(victim, PieceCode::Empty);
        attacked = IsSquareAttacked(kings[mover], opponent);
        SetCodeAt(victim, victimCode);
    } else if (sideToMoveKingAttacked != 0) {
        attacked = IsSquareAttacked(kings[mover], opponent);
    } else {
        attacked = IsAttackedThrough(kings[mover], from, opponent);
    }
    SetCodeAt(to, held);
    SetCodeAt(from, moving);
    if (move.IsEnPassant()) {
        pieceList.MoveToBack(pieces[mover == White ? to - 10 : to + 10]);
    } else if (held != PieceCode::Empty) {
        pieceList.MoveToBack(pieces[to]);
    }
    if (move.Promoted() != PieceCode::Empty) {
        pieceList.MoveToBack(pieces[from]);
    }
    return !attacked;
}

void Board::UndoMove() {
    if (history.empty()) {
        Failures::OutOfRange("UndoMove needs a move to take back");
    }
    --historyPly;
    --Ply;

    // Read in place and dropped at the end: copying the record out first costs more than the
    // rest of the bookkeeping.
    const ChessEngine::UndoMove& record = history.back();
    const Move move = record.Move;
    const Square from = move.From();
    const Square to = move.To();

    // The key goes back to the one the record kept. Folding every change of this take-back out
    // of the current key one by one gives exactly that value, at several times the cost.
    const std::uint64_t keyBefore = record.StateKey;
    castlePerm = record.CastlePerm;
    fiftyMove = record.FiftyMove;
    enPassant = record.EnPassant;
    onTurn = OtherSide(onTurn);
    const Color mover = onTurn;
    sideToMoveKingAttacked = record.MoverKingAttacked;
    history.pop_back();

    constexpr bool keepKey = false;
    if (move.IsEnPassant()) {
        AddPiece(WithColor(PieceCode::WhitePawn, OtherSide(mover)),
                 mover == White ? to - 10 : to + 10, keepKey);
    } else if (move.IsCastle()) {
        const auto rook = CastlingRookFor(to);
        if (!rook) {
            Failures::IllegalArgument("UndoMove Castling Error.");
        }
        MovePiece(rook->to, rook->from, keepKey);
    }

    MovePiece(to, from, keepKey);

    if (IsKing(CodeAt(from))) {
        kings[mover] = from;
    }

    if (const PieceCode captured = move.Captured(); captured != PieceCode::Empty) {
        AddPiece(captured, to, keepKey);
    }

    if (const PieceCode promoted = move.Promoted(); promoted != PieceCode::Empty) {
        RemovePiece(from, keepKey);
        AddPiece(WithColor(PieceCode::WhitePawn, Piece::GetColorFromPieceIndex(ToInt(promoted))),
                 from, keepKey);
    }
    stateKey = keyBefore;
}

bool Board::IsRepetition() const {
    // The records hold the keys before each of the last fifty-move count of moves; a board read
    // from a FEN may claim more moves than it has records, so the walk stops at the first record.
    const std::size_t depth =
        std::min(history.size(), static_cast<std::size_t>(std::max(fiftyMove, 0)));
    for (std::size_t n = 1; n <= depth; ++n) {
        if (history[history.size() - n].StateKey == stateKey) {
            return true;
        }
    }
    return false;
}

}  // namespace Assets::Project::ChessEngine
