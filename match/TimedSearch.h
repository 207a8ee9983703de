#pragma once
// A computer's search on a clock: the depth stays its limit, and once the time share is spent the
// iteration in progress is abandoned and the move of the last finished one is played. The report
// line is then that of the last finished iteration. Runs on the worker thread that searches.
#include <functional>
#include <string>

#include "engine/Board.h"
#include "engine/SearchInfo.h"

namespace Assets::Project::Kestrix {

using SearchFunction =
    std::function<ChessEngine::Move(ChessEngine::Board&, ChessEngine::SearchInfo&, std::string&)>;

struct TimedSearchResult {
    ChessEngine::Move move;
    std::string report;
    int depthReached = 0;
};

// `find` on `board` with `info`, stopped `budgetSeconds` of real time after the call. A watch
// thread sets `info.Stopped` at the deadline; it ends with the search.
TimedSearchResult SearchWithinBudget(const SearchFunction& find, ChessEngine::Board& board,
                                     ChessEngine::SearchInfo& info, double budgetSeconds);

// How much of its clock a computer may spend on one move: a share of what is left plus most of
// the increment, never more than half of what is left.
double ThinkShareSeconds(double secondsLeft, int incrementSeconds);

}  // namespace Assets::Project::Kestrix
