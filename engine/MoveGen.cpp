/*
 * Generates the moves of the side on turn and tells whether a colour attacks a square, both by
 * stepping through a board array whose border stops the walks. The GenerateAllMoves overloads all
 * end in GenerateInto, which sends pawn moves, castling, sliders, then knights and king through
 * one MoveSink. The sink holds its own counts and hands them over when it is destroyed, so the
 * list's Count is right only once generation has returned. Moves that leave the own king attacked
 * are not filtered here; a caller such as Perft learns of them from the result of DoMove.
 */
#include <cstdint>

#include "engine/Board.h"
#include "engine/Failures.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;

namespace {

// One colour's pawn offsets on a board ten cells wide: 10 is one rank, and 9 and 11 are the
// diagonals beside it. Black's row has the same steps negated.
struct PawnSteps {
    int forward;
    int captureFirst;
    int captureSecond;
    int startRank;
};
constexpr std::array<PawnSteps, 2> PawnStepsOf = {{{10, 9, 11, Rank2}, {-10, -9, -11, Rank7}}};
// Indexed by colour, 0 for White and 1 for Black. The values use the numbering of
// IsSquareAttacked: 5 and 11 are queens, 2 and 8 knights. MoveList.cpp holds the same table; keep
// both in step.
constexpr std::array<std::array<int, 4>, 2> PromotionOrder = {{{5, 4, 3, 2}, {11, 10, 9, 8}}};
// The rank a pawn leaves when it promotes, not the one it reaches, so it is compared with the from
// square.
constexpr std::array<int, 2> PromotionRank = {Rank7, Rank2};

}  // namespace

bool Board::IsSquareAttacked(int sq, Color side) const {
    if (!Geometry::IsPlayingSquare(sq)) {
        Failures::OutOfRange("IsSquareAttacked needs a playing square");
    }
    if (side != White && side != Black) {
        return false;  // the sentinel's colour Both matches no piece
    }
    const auto at = [this](int square) { return IndexAt(square); };
    // The six kinds of a colour are numbered in a row from its pawn: White 1 to 6, Black 7 to 12.
    // For Black the rook is therefore 7 + 3 = 10 and the queen 11.
    const int pawn = side == White ? 1 : 7;
    const int knight = pawn + 1;
    const int bishop = pawn + 2;
    const int rook = pawn + 3;
    const int queen = pawn + 4;
    const int king = pawn + 5;

    // The pawn test looks backwards along the capture steps. A black pawn captures by -9 and -11,
    // so one that attacks sq stands on sq + 9 or sq + 11; for White the signs turn round.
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
    const int queens = PieceList.CountOf(queen);
    if (PieceList.CountOf(knight) != 0) {
        for (const int step : KnDirection) {
            if (at(sq + step) == knight) {
                return true;
            }
        }
    }
    // Each walk stops at the first square that is not empty; the border's -1 ends it at the edge.
    const auto slides = [&](const auto& directions, int slider) {
        for (const int step : directions) {
            int t = sq + step;
            while (at(t) == 0) {
                t += step;
            }
            // Only the first piece met on a ray can attack, since it shields whatever stands
            // behind it. The queen is accepted in both calls because she moves along both sets of
            // directions.
            if (const int found = at(t); found == slider || found == queen) {
                return true;
            }
        }
        return false;
    };
    // Queens count towards both tests: a side with a queen but no rook must still have its ranks
    // and files walked.
    if (queens + PieceList.CountOf(rook) != 0 && slides(RkDirection, rook)) {
        return true;
    }
    if (queens + PieceList.CountOf(bishop) != 0 && slides(BiDirection, bishop)) {
        return true;
    }
    // An enemy king attacks its neighbours too. A black king on G2 thus makes F1 attacked, which
    // rules out White's kingside castling.
    for (const int step : KiDirection) {
        if (at(sq + step) == king) {
            return true;
        }
    }
    return false;
}

// Builds a fresh list for each call. Code that generates at many nodes, as Perft does, passes its
// own list to the overload below and refills it.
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
    // The only place where the counts reach the caller on the normal path, so the sink must go out
    // of scope before they are read.
    ~MoveSink() {
        list.Count = count;
        scoredCount = scoredHeld;
    }
    // A copy would carry counts of its own, and whichever sink was destroyed last would overwrite
    // the other's result.
    MoveSink(const MoveSink&) = delete;
    MoveSink& operator=(const MoveSink&) = delete;

    void AddScored(const Move& move, int score) {
        // The check comes before the write, so index 255 is the last one used. Both counts are
        // stored first, leaving the caller's list consistent with the moves already written when
        // the failure is raised.
        if (count >= MoveList::maxMoves) {
            list.Count = count;
            scoredCount = scoredHeld;
            Failures::OutOfRange("MoveList is full");
        }
        moves[count] = move;
        moves[count].SetScore(score);
        // ListScored is a compile-time constant, so the variant without a position list never
        // touches the scored array. The cast to eight bits loses nothing because count is at most
        // 255 here. Positions are appended as count grows, which gives the increasing order
        // PickAmongScored relies on.
        if (ListScored && score > 0) {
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

// The two locals only satisfy the signature of GenerateInto; with false, no position is written to
// the array.
void Board::GenerateAllMoves(MoveList& moveList) const {
    ScoredMovePositions unused;
    int unusedCount = 0;
    GenerateInto<false>(moveList, unused, unusedCount);
}

void Board::GenerateAllMoves(MoveList& moveList, ScoredMovePositions& scored,
                             int& scoredCount) const {
    GenerateInto<true>(moveList, scored, scoredCount);
}

// The order of generation is visible to callers: PickNextMove keeps it among equal scores, so
// moving a section changes the order in which moves are tried.
template <bool ListScored>
void Board::GenerateInto(MoveList& moveList, ScoredMovePositions& scored, int& scoredCount) const {
    moveList.Count = 0;
    scoredCount = 0;
    MoveSink<ListScored> list(moveList, scored, scoredCount);
    // The colour is checked before it indexes any two-entry table or is flipped with ^ 1, both of
    // which need it to be 0 or 1.
    if (OnTurn != White && OnTurn != Black) {
        Failures::OutOfRange("GenerateAllMoves needs White or Black on turn");
    }
    const Color side = OnTurn;
    const Color opponent = static_cast<Color>(side ^ 1);
    const auto empty = [this](int square) { return IndexAt(square) == 0; };
    // Piece indices of the opponent are a run of six: 1..6 or 7..12.
    const int opponentFirst = opponent == White ? 1 : 7;
    const auto opposing = [opponentFirst](int pieceIndex) {
        // One unsigned comparison replaces two range checks. With opponentFirst 7, index 12 gives
        // 5 and passes, while 0 (empty) and -1 (border) wrap to huge values and fail; with
        // opponentFirst 1, index 7 gives 6 and fails.
        return static_cast<unsigned>(pieceIndex - opponentFirst) < 6u;
    };

    // 1. Pawns.
    const PawnSteps& steps = PawnStepsOf[side];
    const int pawnIndex = side == White ? 1 : 7;
    const auto& pawns = PieceList.RowOf(pawnIndex);
    for (int n = 0; n < PieceList.CountOf(pawnIndex); ++n) {
        const int from = pawns[static_cast<std::size_t>(n)]->Square();
        const bool promotes = RankBoard[static_cast<std::size_t>(from)] == PromotionRank[side];
        const int forward = from + steps.forward;
        if (empty(forward)) {
            if (promotes) {
                for (const int promoted : PromotionOrder[side]) {
                    list.AddScored(Move::Make(from, forward, 0, promoted), 0);
                }
            } else {
                list.AddScored(Move::Make(from, forward), 0);
            }
            // Nested in the test of the first square, so a pawn cannot jump over a piece. The
            // start rank is tested before the second square is read, because for a pawn further up
            // the board that square may lie beyond the edge.
            const int doubleStep = forward + steps.forward;
            if (RankBoard[static_cast<std::size_t>(from)] == steps.startRank && empty(doubleStep)) {
                list.AddScored(Move::Make(from, doubleStep, 0, 0, Move::isPawnStartMask), 0);
            }
        }
        for (const int capture : {steps.captureFirst, steps.captureSecond}) {
            const int target = from + capture;
            if (const int captured = IndexAt(target); opposing(captured)) {
                const int score = MvvLvaScores[static_cast<std::size_t>(captured)]
                                              [static_cast<std::size_t>(pawnIndex)];
                // The four promotions by capture share the victim's score, so their queen-first
                // order decides which is picked first. Promotions without a capture score 0 and
                // stay off the scored list.
                if (promotes) {
                    for (const int promoted : PromotionOrder[side]) {
                        list.AddScored(Move::Make(from, target, captured, promoted), score);
                    }
                } else {
                    list.AddScored(Move::Make(from, target, captured), score);
                }
            }
        }
        if (EnPassant != ChessEngine::Square::None) {
            for (const int capture : {steps.captureFirst, steps.captureSecond}) {
                // The target square is empty, so the captured index is 0 and the flag alone marks
                // the capture. Pawns on either side of the target can each add such a move. The
                // score equals the one in AddEnPassantMove.
                if (from + capture == EnPassant) {
                    list.AddScored(Move::Make(from, EnPassant, 0, 0, Move::isEnPassantMask), 105);
                }
            }
        }
    }

    // 2. Castling. The rights are trusted; the king's destination is tested when the move is
    // made. With the king on its square, whether that square is attacked is whether the side to
    // move is in check, which the board works out once per position.
    using Sq = ChessEngine::Square;
    if (side == White) {
        // A lambda, so that the check test runs only after the cheaper tests of rights and empty
        // squares have passed.
        const auto homeAttacked = [this] {
            return Kings[White] == Sq::E1 ? SideToMoveInCheck() : IsSquareAttacked(Sq::E1, Black);
        };
        if ((CastlePerm & WhiteKingCastling) != 0 && empty(Sq::F1) && empty(Sq::G1) &&
            !homeAttacked() && !IsSquareAttacked(Sq::F1, Black)) {
            list.AddScored(Move::Make(Sq::E1, Sq::G1, 0, 0, Move::isCastleMask), 0);
        }
        // B1 must be empty for the rook to pass, but it is not tested for attack because the king
        // never crosses it.
        if ((CastlePerm & WhiteQueenCastling) != 0 && empty(Sq::D1) && empty(Sq::C1) &&
            empty(Sq::B1) && !homeAttacked() && !IsSquareAttacked(Sq::D1, Black)) {
            list.AddScored(Move::Make(Sq::E1, Sq::C1, 0, 0, Move::isCastleMask), 0);
        }
    } else {
        const auto homeAttacked = [this] {
            return Kings[Black] == Sq::E8 ? SideToMoveInCheck() : IsSquareAttacked(Sq::E8, White);
        };
        if ((CastlePerm & BlackKingCastling) != 0 && empty(Sq::F8) && empty(Sq::G8) &&
            !homeAttacked() && !IsSquareAttacked(Sq::F8, White)) {
            list.AddScored(Move::Make(Sq::E8, Sq::G8, 0, 0, Move::isCastleMask), 0);
        }
        if ((CastlePerm & BlackQueenCastling) != 0 && empty(Sq::D8) && empty(Sq::C8) &&
            empty(Sq::B8) && !homeAttacked() && !IsSquareAttacked(Sq::D8, White)) {
            list.AddScored(Move::Make(Sq::E8, Sq::C8, 0, 0, Move::isCastleMask), 0);
        }
    }

    // 3. Sliding pieces: bishops, rooks, queens.
    for (int loop = StartLoopSlideIndex[side]; LoopSlidePieces[static_cast<std::size_t>(loop)] != 0;
         ++loop) {
        const int pieceIndex = LoopSlidePieces[static_cast<std::size_t>(loop)];
        const auto& directions =
            PieceDirection[static_cast<std::size_t>(loop - StartLoopSlideIndex[side])];
        const auto& row = PieceList.RowOf(pieceIndex);
        const auto& scores = MvvLvaScores;
        for (int n = 0; n < PieceList.CountOf(pieceIndex); ++n) {
            const int from = row[static_cast<std::size_t>(n)]->Square();
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const int step = directions[static_cast<std::size_t>(d)];
                int t = from + step;
                while (empty(t)) {
                    list.AddScored(Move::Make(from, t), 0);
                    t += step;
                }
                // The walk ended on a piece or the border. An own piece and the border both fail
                // this test, so neither adds a move.
                if (const int captured = IndexAt(t); opposing(captured)) {
                    list.AddScored(Move::Make(from, t, captured),
                                   scores[static_cast<std::size_t>(captured)]
                                         [static_cast<std::size_t>(pieceIndex)]);
                }
            }
        }
    }

    // 4. Knights and the king.
    for (int loop = StartLoopNonSlideIndex[side];
         LoopNonSlidePieces[static_cast<std::size_t>(loop)] != 0; ++loop) {
        const int pieceIndex = LoopNonSlidePieces[static_cast<std::size_t>(loop)];
        // The + 3 skips the direction rows of the three sliders: the first piece of this run uses
        // row 3, the second row 4.
        const auto& directions =
            PieceDirection[static_cast<std::size_t>(loop - StartLoopNonSlideIndex[side] + 3)];
        const auto& row = PieceList.RowOf(pieceIndex);
        for (int n = 0; n < PieceList.CountOf(pieceIndex); ++n) {
            const int from = row[static_cast<std::size_t>(n)]->Square();
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const int t = from + directions[static_cast<std::size_t>(d)];
                const int found = IndexAt(t);
                if (found == 0) {
                    list.AddScored(Move::Make(from, t), 0);
                } else if (opposing(found)) {
                    const int captured = found;
                    list.AddScored(Move::Make(from, t, captured),
                                   MvvLvaScores[static_cast<std::size_t>(captured)]
                                               [static_cast<std::size_t>(pieceIndex)]);
                }
            }
        }
    }
}

}  // namespace Assets::Project::ChessEngine
