/*
 * Answers two questions about the mailbox board: whether a side attacks a square, and which moves
 * the side on turn can try. The attack test looks outward from the square for attackers. The
 * generator goes through pawns, castling, sliders and then knights and king, passing each move
 * with its score to a MoveSink, which holds the counts until generation ends. Only castling makes
 * the generator ask about attacks. A move that leaves its own king attacked is not filtered out,
 * so callers learn from the result of DoMove whether it was legal, as Perft does.
 */
#include <cstdint>

#include "engine/Board.h"
#include "engine/Failures.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;

namespace {

// Offsets are from the mover's side: Black's are White's negated. 10 is one rank ahead, 9 and 11
// are one rank ahead and one file to either side.
struct PawnSteps {
    int forward;
    int captureFirst;
    int captureSecond;
    int startRank;
};
constexpr std::array<PawnSteps, 2> PawnStepsOf = {{{10, 9, 11, Rank2}, {-10, -9, -11, Rank7}}};
using P = PieceCode;
// The four promotions of one pawn step share a score, and a pick takes the earliest of equal
// scores, so the queen leads unless a swap has moved it.
constexpr std::array<std::array<PieceCode, 4>, 2> PromotionOrder = {
    {{P::WhiteQueen, P::WhiteRook, P::WhiteBishop, P::WhiteKnight},
     {P::BlackQueen, P::BlackRook, P::BlackBishop, P::BlackKnight}}};
// The rank a pawn leaves when it promotes, not the one it reaches, so the test needs only the from
// square.
constexpr std::array<int, 2> PromotionRank = {Rank7, Rank2};

}  // namespace

// Puts each kind of piece on sq in turn and looks along its steps for an attacker of that kind.
// This works because a piece's steps are symmetric, pawns excepted. What stands on sq itself plays
// no part, so empty squares can be asked about too, as castling does.
bool Board::IsSquareAttacked(Square sq, Color side) const {
    if (!Geometry::IsPlayingSquare(sq)) {
        Failures::OutOfRange("IsSquareAttacked needs a playing square");
    }
    if (side != White && side != Black) {
        return false;  // the sentinel's colour Both matches no piece
    }
    const auto at = [this](Square square) { return CodeAt(square); };
    const PieceCode pawn = WithColor(PieceCode::WhitePawn, side);
    // Relies on the codes of one colour running pawn, knight, bishop, rook, queen, king without a
    // gap.
    const PieceCode knight = pawn + 1;
    const PieceCode bishop = pawn + 2;
    const PieceCode rook = pawn + 3;
    const PieceCode queen = pawn + 4;
    const PieceCode king = pawn + 5;

    // Pawn steps are not symmetric, so they are taken backwards: Black pawns capture by -9 and
    // -11, so one attacking sq stands on sq + 9 or sq + 11.
    if (side == Black) {
        if (at(sq + 11) == pawn || at(sq + 9) == pawn) {
            return true;
        }
    } else {
        if (at(sq - 11) == pawn || at(sq - 9) == pawn) {
            return true;
        }
    }
    // A kind the attacker has none of is not looked for: in the endgame most walks are skipped.
    const int queens = pieceList.CountOf(queen);
    if (pieceList.CountOf(knight) != 0) {
        for (const int step : KnDirection) {
            if (at(sq + step) == knight) {
                return true;
            }
        }
    }
    // Each walk stops at the first square that is not empty; the border's -1 ends it at the edge.
    const auto slides = [&](const auto& directions, PieceCode slider) {
        for (const int step : directions) {
            Square t = sq + step;
            while (at(t) == PieceCode::Empty) {
                t += step;
            }
            if (const PieceCode found = at(t); found == slider || found == queen) {
                return true;
            }
        }
        return false;
    };
    // A queen moves along both sets of directions, so either walk is needed while a queen is left,
    // even with no rook or bishop.
    if (queens + pieceList.CountOf(rook) != 0 && slides(RkDirection, rook)) {
        return true;
    }
    if (queens + pieceList.CountOf(bishop) != 0 && slides(BiDirection, bishop)) {
        return true;
    }
    for (const int step : KiDirection) {
        if (at(sq + step) == king) {
            return true;
        }
    }
    return false;
}

MoveList Board::GenerateAllMoves() const {
    MoveList list;
    GenerateAllMoves(list);
    return list;
}

namespace {

// Fills a move list through a count held in a register: stores of moves could otherwise alias
// the list's own count and force it through memory after every move.
// The positions of the positively scored moves go to a list of their own (the scores are known
// where the moves are made, so quiet moves pay nothing for it).
template <bool ListScored>
class MoveSink {
  public:
    MoveSink(MoveList& list, ScoredMovePositions& scored, int& scoredCount)
        : moves(list.Moves.data()), list(list), scored(scored), scoredCount(scoredCount) {}
    // The list's Count stays 0 until this runs, so nothing may read the list through its Count
    // while the sink is alive.
    ~MoveSink() {
        list.Count = count;
        scoredCount = scoredHeld;
    }
    MoveSink(const MoveSink&) = delete;
    MoveSink& operator=(const MoveSink&) = delete;

    void AddScored(const Move& move, int score) {
        // Tested before the store, so a 257th move never reaches the array. It also keeps count at
        // 255 or less here, which is what lets a position fit the uint8_t below.
        if (count >= MoveList::maxMoves) {
            list.Count = count;
            scoredCount = scoredHeld;
            Failures::OutOfRange("MoveList is full");
        }
        moves[count] = move;
        moves[count].SetScore(score);
        if (ListScored && score > 0) {
            // count only grows, so the positions come out in increasing order, which
            // PickAmongScored depends on.
            scored[static_cast<std::size_t>(scoredHeld++)] = static_cast<std::uint8_t>(count);
        }
        ++count;
    }

  private:
    Move* moves;
    MoveList& list;
    ScoredMovePositions& scored;
    int& scoredCount;
    int count = 0;
    int scoredHeld = 0;
};

}  // namespace

void Board::GenerateAllMoves(MoveList& moveList) const {
    // With ListScored false the sink stores no positions, so the array needs no initial contents
    // and the count comes back as 0.
    ScoredMovePositions unused;
    int unusedCount = 0;
    GenerateInto<false>(moveList, unused, unusedCount);
}

void Board::GenerateAllMoves(MoveList& moveList, ScoredMovePositions& scored,
                             int& scoredCount) const {
    GenerateInto<true>(moveList, scored, scoredCount);
}

template <bool ListScored>
void Board::GenerateInto(MoveList& moveList, ScoredMovePositions& scored, int& scoredCount) const {
    // Callers reuse lists, as Perft does per level. Clearing both counts before the colour test
    // means a failure there leaves an empty list, not the previous position's moves.
    moveList.Count = 0;
    scoredCount = 0;
    MoveSink<ListScored> list(moveList, scored, scoredCount);
    if (onTurn != White && onTurn != Black) {
        Failures::OutOfRange("GenerateAllMoves needs White or Black on turn");
    }
    const Color side = onTurn;
    const Color opponent = OtherSide(side);
    const auto empty = [this](Square square) { return CodeAt(square) == PieceCode::Empty; };
    // Piece codes of the opponent are a run of six: 1..6 or 7..12.
    const int opponentFirst = ToInt(WithColor(PieceCode::WhitePawn, opponent));
    const auto opposing = [opponentFirst](PieceCode piece) {
        // One unsigned comparison covers both ends of the run. Against Black (first code 7) a 9
        // gives 2 and passes, while empty 0 gives -7 and the border's -1 gives -8, which wrap to
        // huge values and fail.
        return static_cast<unsigned>(ToInt(piece) - opponentFirst) < 6u;
    };
    const auto score = [](PieceCode victim, PieceCode attacker) {
        return MvvLvaScores[victim][attacker];
    };

    // 1. Pawns.
    const PawnSteps& steps = PawnStepsOf[side];
    const PieceCode pawn = WithColor(PieceCode::WhitePawn, side);
    const auto& pawns = pieceList.RowOf(pawn);
    for (int n = 0; n < pieceList.CountOf(pawn); ++n) {
        const Square from = pawns[static_cast<std::size_t>(n)]->StandsOn();
        const bool promotes = Geometry::RankOf(from) == PromotionRank[side];
        const Square forward = from + steps.forward;
        // The double step is nested in here because a pawn cannot jump: a blocked first square
        // rules out both.
        if (empty(forward)) {
            if (promotes) {
                for (const PieceCode promoted : PromotionOrder[side]) {
                    list.AddScored(Move::Make(from, forward, PieceCode::Empty, promoted), 0);
                }
            } else {
                list.AddScored(Move::Make(from, forward), 0);
            }
            const Square doubleStep = forward + steps.forward;
            // doubleStep is worked out for every pawn that can advance but looked up only from the
            // start rank, since from a later rank it can lie beyond the last one.
            if (Geometry::RankOf(from) == steps.startRank && empty(doubleStep)) {
                list.AddScored(Move::Make(from, doubleStep, PieceCode::Empty, PieceCode::Empty,
                                          Move::isPawnStartMask),
                               0);
            }
        }
        for (const int capture : {steps.captureFirst, steps.captureSecond}) {
            const Square target = from + capture;
            if (const PieceCode captured = CodeAt(target); opposing(captured)) {
                // The attacker is the pawn even when it promotes, so all four promotion captures
                // get the same score.
                const int gain = score(captured, pawn);
                if (promotes) {
                    for (const PieceCode promoted : PromotionOrder[side]) {
                        list.AddScored(Move::Make(from, target, captured, promoted), gain);
                    }
                } else {
                    list.AddScored(Move::Make(from, target, captured), gain);
                }
            }
        }
        if (enPassant != Square::None) {
            for (const int capture : {steps.captureFirst, steps.captureSecond}) {
                // The target square is empty, so the capture loop above does not find this move.
                // The captured piece is left Empty and the flag alone marks the capture; 105 is
                // the score AddEnPassantMove gives as well.
                if (from + capture == enPassant) {
                    list.AddScored(Move::Make(from, enPassant, PieceCode::Empty, PieceCode::Empty,
                                              Move::isEnPassantMask),
                                   105);
                }
            }
        }
    }

    // 2. Castling. The rights are trusted; the king's destination is tested when the move is
    // made. With the king on its square, whether that square is attacked is whether the side to
    // move is in check, which the board works out once per position.
    using Sq = ChessEngine::Square;
    const auto castle = [](Square from, Square to) {
        return Move::Make(from, to, PieceCode::Empty, PieceCode::Empty, Move::isCastleMask);
    };
    if (side == White) {
        const auto homeAttacked = [this] {
            return kings[White] == Sq::E1 ? SideToMoveInCheck() : IsSquareAttacked(Sq::E1, Black);
        };
        // The tests run from cheap to costly: rights and empty squares first, attacks last. F1
        // must not be attacked because the king passes over it.
        if ((castlePerm & WhiteKingCastling) != 0 && empty(Sq::F1) && empty(Sq::G1) &&
            !homeAttacked() && !IsSquareAttacked(Sq::F1, Black)) {
            list.AddScored(castle(Sq::E1, Sq::G1), 0);
        }
        // B1 has to be empty for the rook to pass, but it is not tested for attack because the
        // king never crosses it.
        if ((castlePerm & WhiteQueenCastling) != 0 && empty(Sq::D1) && empty(Sq::C1) &&
            empty(Sq::B1) && !homeAttacked() && !IsSquareAttacked(Sq::D1, Black)) {
            list.AddScored(castle(Sq::E1, Sq::C1), 0);
        }
    } else {
        const auto homeAttacked = [this] {
            return kings[Black] == Sq::E8 ? SideToMoveInCheck() : IsSquareAttacked(Sq::E8, White);
        };
        if ((castlePerm & BlackKingCastling) != 0 && empty(Sq::F8) && empty(Sq::G8) &&
            !homeAttacked() && !IsSquareAttacked(Sq::F8, White)) {
            list.AddScored(castle(Sq::E8, Sq::G8), 0);
        }
        if ((castlePerm & BlackQueenCastling) != 0 && empty(Sq::D8) && empty(Sq::C8) &&
            empty(Sq::B8) && !homeAttacked() && !IsSquareAttacked(Sq::D8, White)) {
            list.AddScored(castle(Sq::E8, Sq::C8), 0);
        }
    }

    // 3. Sliding pieces: bishops, rooks, queens.
    for (std::size_t loop = StartLoopSlideIndex[side]; LoopSlidePieces[loop] != PieceCode::Empty;
         ++loop) {
        const PieceCode piece = LoopSlidePieces[loop];
        const auto& directions = PieceDirection[loop - StartLoopSlideIndex[side]];
        const auto& row = pieceList.RowOf(piece);
        for (int n = 0; n < pieceList.CountOf(piece); ++n) {
            const Square from = row[static_cast<std::size_t>(n)]->StandsOn();
            // Each row of directions ends with a 0, which is what stops this loop.
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const int step = directions[static_cast<std::size_t>(d)];
                Square t = from + step;
                while (empty(t)) {
                    list.AddScored(Move::Make(from, t), 0);
                    t += step;
                }
                // The walk ended on a piece or on the border. An own piece and the border both
                // fail the test, so only an opponent's piece adds a move.
                if (const PieceCode captured = CodeAt(t); opposing(captured)) {
                    list.AddScored(Move::Make(from, t, captured), score(captured, piece));
                }
            }
        }
    }

    // 4. Knights and the king.
    for (std::size_t loop = StartLoopNonSlideIndex[side];
         LoopNonSlidePieces[loop] != PieceCode::Empty; ++loop) {
        const PieceCode piece = LoopNonSlidePieces[loop];
        // The first three rows belong to the sliders, so the first piece of this run reads row 3.
        const auto& directions = PieceDirection[loop - StartLoopNonSlideIndex[side] + 3];
        const auto& row = pieceList.RowOf(piece);
        for (int n = 0; n < pieceList.CountOf(piece); ++n) {
            const Square from = row[static_cast<std::size_t>(n)]->StandsOn();
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const Square t = from + directions[static_cast<std::size_t>(d)];
                const PieceCode found = CodeAt(t);
                // One step per direction and no walk. An own piece or the border matches neither
                // branch and adds nothing.
                if (found == PieceCode::Empty) {
                    list.AddScored(Move::Make(from, t), 0);
                } else if (opposing(found)) {
                    list.AddScored(Move::Make(from, t, found), score(found, piece));
                }
            }
        }
    }
}

}  // namespace Assets::Project::ChessEngine
