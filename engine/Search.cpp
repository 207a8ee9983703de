#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/MovePicking.h"
#include "engine/PvTable.h"
#include "engine/SearchEvaluation.h"
#include "engine/SearchInfo.h"
#include "engine/SearchReport.h"

namespace Assets::Project::ChessEngine {

void Board::PrepareForSearch() {
    GetPvTable().Clear();
    Ply = 0;
    PvMoves.reserve(Constants::MaxSearchDepth);
}

std::string Board::SearchPosition(SearchInfo& info) {
    PrepareForSearch();
    std::string report;
    // Times this search alone; nothing outside the search reads it.
    SearchStopwatch stopwatch;
    stopwatch.Start();
    for (int depth = 1; depth <= info.DepthLimit; ++depth) {
        // The first iteration always completes, so even an interrupted search has a move.
        info.StopHonoured = depth > 1;
        if (info.ShouldAbandon()) {
            break;
        }
        info.IterationAbandoned = false;
        const int score = AlphaBeta(-Constants::Infinity, Constants::Infinity, depth, info);
        if (info.IterationAbandoned) {
            break;  // PvMoves still holds the line of the last finished iteration
        }
        GetPvLine(depth);
        if (depth == info.DepthLimit) {
            stopwatch.Stop();
            std::vector<std::string> pvTexts;
            pvTexts.reserve(PvMoves.size());
            for (const Move& move : PvMoves) {
                pvTexts.push_back(move.ToString());
            }
            const std::string best = PvMoves.empty() ? std::string() : pvTexts.front();
            report =
                FormatSearchReport(depth, score, best, info.NodesVisited,
                                   stopwatch.ElapsedMilliseconds(), pvTexts, info.DecimalSeparator);
        }
        if (info.OnIteration) {
            info.OnIteration(SearchIteration{depth, score, info.NodesVisited,
                                             stopwatch.ElapsedMilliseconds(), &PvMoves});
        }
    }
    stopwatch.Stop();
    info.StopHonoured = false;
    return report;
}

int Board::AlphaBeta(int alpha, int beta, int depth, SearchInfo& info) {
    ++info.NodesVisited;
    if (info.ShouldAbandon()) {
        info.IterationAbandoned = true;
        return 0;
    }
    if (depth == 0) {
        return EvaluatePosition();
    }
    const bool drawTestApplies = Ply > 0 || !info.ExemptRootFromDraw;
    if (drawTestApplies && (IsRepetition() || fiftyMove >= 100)) {
        return 0;
    }
    if (Ply >= Constants::MaxSearchDepth) {
        return EvaluatePosition();
    }

    MoveList& moves = info.MovesAtPly(Ply);
    ScoredMovePositions scored;
    int scoredCount = 0;
    GenerateAllMoves(moves, scored, scoredCount);
    int legal = 0;
    Move best;
    int bestScore = alpha;
    const int oldAlpha = alpha;
    int score = -Constants::Infinity;

    // Below a node of depth 1 every child is a leaf that only counts itself and returns its
    // static evaluation; that evaluation is this node's own score plus the change the move brings,
    // so the leaves are scored here without the full sum, with exactly the same results.
    const bool childrenAreLeaves = depth == 1;
    const int whiteScore = childrenAreLeaves ? SearchEvaluation::WhiteScore(*this) : 0;
    const int sideSign = onTurn == White ? 1 : -1;

    for (int i = 0; i < moves.Count; ++i) {
        const Move move = PickAmongScored(moves, i, scored, scoredCount);
        if (childrenAreLeaves) {
            // A leaf is neither searched nor looked at beyond its score, so the move is only
            // tested for legality, not made.
            if (!LeavesKingSafe(move)) {
                continue;
            }
            ++legal;
            ++info.NodesVisited;
            if (info.ShouldAbandon()) {
                info.IterationAbandoned = true;
                score = 0;
            } else {
                const PieceCode mover = CodeAt(move.From());
                score = sideSign * (whiteScore + SearchEvaluation::WhiteScoreChange(move, mover));
            }
        } else {
            if (!DoMove(move)) {
                continue;
            }
            ++legal;
            score = -AlphaBeta(-beta, -bestScore, depth - 1, info);
            UndoMove();
        }
        if (score >= beta) {
            return beta;
        }
        if (score > bestScore) {
            bestScore = score;
            best = move;
        }
    }

    if (legal == 0) {
        const bool inCheck = IsSquareAttacked(kings[onTurn], OtherSide(onTurn));
        return inCheck ? Ply - Constants::IsMate : 0;
    }
    if (bestScore != oldAlpha) {
        // The stored score is that of the last legal move searched here, as the table expects.
        GetPvTable().StoreHashEntry(*this, best, score, depth);
        return bestScore;
    }
    return oldAlpha;
}

}  // namespace Assets::Project::ChessEngine
