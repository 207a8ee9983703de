/*
 * Answers a draw offer from a search score, and rebuilds a game by replay so that such a search
 * can have its own board.
 */
#include "match/DrawOfferAnswer.h"

#include <algorithm>
#include <stdexcept>

#include "match/GameEnd.h"

namespace Assets::Project::Kestrix {

bool ComputerTakesDraw(ChessEngine::Board& board, ChessEngine::SearchInfo& info,
                       ChessEngine::Color computerSide) {
    if (InsufficientMaterial(board))
        return true;
    int score = 0;
    bool scored = false;
    info.DepthLimit = std::max(info.DepthLimit, 1);
    info.ExemptRootFromDraw = true;
    // Each finished iteration overwrites the score, so the deepest one finished decides.
    info.OnIteration = [&score, &scored](const ChessEngine::SearchIteration& iteration) {
        score = iteration.Score;
        scored = true;
    };
    board.SearchPosition(info);
    // The callback refers to locals of this call and must not outlive it in `info`.
    info.OnIteration = nullptr;
    // A search stopped before its first iteration has no score, so the offer is declined.
    if (!scored)
        return false;
    // The search scores for the side to move.
    const int forComputer = board.OnTurn() == computerSide ? score : -score;
    // With the opponent to move, a score of 80 is -80 for the computer and accepts; exactly -50
    // accepts too.
    return forComputer <= kDrawAcceptScore;
}

std::shared_ptr<ChessEngine::Board> CopyOfGame(const std::string& startFen,
                                               const ChessEngine::Board& game) {
    auto copy = std::make_shared<ChessEngine::Board>(startFen);
    for (const auto& record : game.History()) {
        if (!copy->DoMove(record.Move))
            throw std::logic_error("the game's move " + record.Move.ToString() +
                                   " does not replay from its start");
    }
    return copy;
}

}  // namespace Assets::Project::Kestrix
