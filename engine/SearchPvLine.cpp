/*
 * Rebuilds the best line by following the PV table: the stored move is checked, played, and the
 * next position looked up in turn.
 */
#include "engine/Board.h"
#include "engine/PvTable.h"

namespace Assets::Project::ChessEngine {

bool Board::MoveExists(const Move& move) {
    if (move.IsNone()) {
        return false;
    }
    MoveList moves;
    GenerateAllMoves(moves);
    for (int i = 0; i < moves.Count; ++i) {
        // A generated move can still be illegal, so DoMove has the last word.
        if (moves[i].Value() == move.Value()) {
            if (!DoMove(moves[i])) {
                return false;  // refused moves leave the position as it was
            }
            UndoMove();
            return true;
        }
    }
    return false;
}

Move Board::ProbePvMove() {
    PvTableValue value;
    if (GetPvTable().TryGetValue(stateKey, value)) {
        return value.Move;
    }
    return Move();
}

void Board::GetPvLine(int depth) {
    Move move = ProbePvMove();
    PvMoves.clear();
    if (depth < 1 || move.IsNone()) {
        return;
    }
    int count = 0;
    for (;;) {
        if (!MoveExists(move)) {
            break;
        }
        DoMove(move);
        PvMoves.push_back(move);
        ++count;
        move = ProbePvMove();
        // The depth cap also ends a line that returns to an earlier position, whose entry would
        // otherwise be followed forever.
        if (count >= depth || move.IsNone()) {
            break;
        }
    }
    // Takes back exactly the moves played, restoring the caller's position.
    for (; count > 0; --count) {
        UndoMove();
    }
}

}  // namespace Assets::Project::ChessEngine
