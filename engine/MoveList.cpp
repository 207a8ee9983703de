/*
 * Scores moves as they enter a MoveList and hands them back best first. The pawn methods decide
 * whether a move becomes four promotions and pass each result on to the quiet or capture method,
 * which sets the score and appends it. Picking is one step of a selection sort, so a caller that
 * stops early never pays for sorting the rest.
 */
#include "engine/MoveList.h"

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

namespace {

// Promotion pieces in the order they are generated: queen, rook, bishop, knight.
constexpr std::array<std::array<int, 4>, 2> PromotionOrder = {{{5, 4, 3, 2}, {11, 10, 9, 8}}};

// Any colour but White or Black gives false, so PromotionOrder is indexed only with those two.
bool IsPromotionRank(Color onTurn, int fromSq) {
    const int rank = Board::GetRank(fromSq);
    return (onTurn == White && rank == Rank7) || (onTurn == Black && rank == Rank2);
}

}  // namespace

void MoveList::AddCaptureMove(const Board& board, Move move) {
    const int from = move.FromSq();
    // FromSq is a 7-bit field and can hold 120..127, past the board, so it is checked before the
    // lookup.
    const Pieces::Piece* mover = from < Constants::BoardSquareCount ? board.PieceAt(from) : nullptr;
    if (mover == nullptr || mover->Index() < 0) {
        throw std::out_of_range("AddCaptureMove needs the mover on FromSq");
    }
    // The captured field can hold up to 15 while piece codes end at 12; the remainder keeps the
    // row within 0..12.
    move.SetScore(Board::MvvLvaScores[move.CapturedPieceIndex() % 13][mover->Index()]);
    Add(move);
}

void MoveList::AddPawnQuietMove(Color onTurn, int fromSq, int toSq) {
    if (IsPromotionRank(onTurn, fromSq)) {
        for (const int promoted : PromotionOrder[onTurn]) {
            AddQuietMove(Move::Make(fromSq, toSq, 0, promoted));
        }
    } else {
        AddQuietMove(Move::Make(fromSq, toSq));
    }
}

void MoveList::AddPawnCaptureMove(const Board& board, Color onTurn, int fromSq, int toSq,
                                  int capturedPiece) {
    if (IsPromotionRank(onTurn, fromSq)) {
        for (const int promoted : PromotionOrder[onTurn]) {
            AddCaptureMove(board, Move::Make(fromSq, toSq, capturedPiece, promoted));
        }
    } else {
        AddCaptureMove(board, Move::Make(fromSq, toSq, capturedPiece));
    }
}

// Call it with moveIndex 0, 1, 2 and so on below Count, since each call settles one position.
// Scores 0, 105, 0, 605 give 605 first, leaving 105, 0, 0 behind it.
Move MoveList::PickNextMove(int moveIndex) {
    int best = moveIndex;
    int bestScore = 0;
    for (int i = moveIndex; i < Count; ++i) {
        if (Moves[Checked(i)].Score() > bestScore) {
            bestScore = Moves[i].Score();
            best = i;
        }
    }
    Swap(Checked(moveIndex), best);
    return Moves[moveIndex];
}

}  // namespace Assets::Project::ChessEngine
