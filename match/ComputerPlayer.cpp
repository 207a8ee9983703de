#include "match/ComputerPlayer.h"

#include <chrono>
#include <optional>

#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/SearchReport.h"
#include "match/ClockHooks.h"
#include "match/MatchController.h"
#include "match/TimedSearch.h"
#include "platform/log/Log.h"
#include "platform/tasks/Background.h"

namespace Assets::Project::Kestrix {

ComputerPlayer::ComputerPlayer(MatchController& host, std::string id, int depth,
                               ComputerVoice voice)
    : host(host),
      id(std::move(id)),
      depth(depth),
      voice(std::move(voice)),
      search(ChessEngine::FindComputerMove) {}

ComputerPlayer::~ComputerPlayer() {
    StopSearch();
}

Platform::Task<ChessEngine::Move> ComputerPlayer::CalculateNextMove() {
    ++searchesStarted;
    searching = true;
    auto info = std::make_shared<ChessEngine::SearchInfo>();
    info->DepthLimit = depth;
    // The user's decimal separator for the report, read here on the main thread.
    info->DecimalSeparator = ChessEngine::LocaleDecimalSeparator();
    // Each finished depth is told to the thinking line; the search itself is unchanged.
    progress->Begin(depth);
    info->OnIteration = [progress = progress](const ChessEngine::SearchIteration& iteration) {
        progress->Record(iteration);
    };
    running = info;
    // The worker shares the board and the search state, so leaving the scene frees nothing under
    // it.
    std::shared_ptr<ChessEngine::Board> board = host.SharedBoard();
    const bool log = voice.logReturnedMove;
    // On a clock the search also stops when the side's share of its time is spent; without one
    // it runs exactly as it always has.
    const ChessEngine::Color side = board->OnTurn();
    std::optional<double> budget;
    if (IMatchClock* clock = host.Clock()) {
        budget = clock->ThinkBudgetSeconds(side);
        clock->ThinkStarted(side);
    }
    thinkSide = side;
    thinkStart = std::chrono::steady_clock::now();
    Platform::Task<Found> work =
        Platform::RunInBackground([board, info, log, budget, find = search] {
            Found found;
            if (budget) {
                TimedSearchResult timed = SearchWithinBudget(find, *board, *info, *budget);
                found.move = timed.move;
                found.report = std::move(timed.report);
                found.depthReached = timed.depthReached;
            } else {
                found.move = find(*board, *info, found.report);
                found.depthReached = info->DepthLimit;
            }
            if (log)
                Platform::Log::Write("return " + (found.move.IsNone() ? std::string("none")
                                                                      : found.move.ToString()));
            return found;
        });
    if (IMatchTexts* texts = host.Texts())
        texts->ShowInputInfoText(id + voice.calculatingSuffix);
    return Receive(std::move(work));
}

Platform::Task<ChessEngine::Move> ComputerPlayer::Receive(Platform::Task<Found> search) {
    Found found = co_await search;
    searching = false;
    lastSearchResult = std::move(found.report);
    if (IMatchClock* clock = host.Clock()) {
        ThinkReport think;
        think.realSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - thinkStart).count();
        think.depthReached = found.depthReached;
        think.depthLimit = depth;
        clock->ThinkEnded(thinkSide, think);
    }
    co_return found.move;
}

}  // namespace Assets::Project::Kestrix
