#include "match/ComputerPlayer.h"

#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/SearchReport.h"
#include "match/MatchController.h"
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
    Platform::Task<Found> work = Platform::RunInBackground([board, info, log, find = search] {
        Found found;
        found.move = find(*board, *info, found.report);
        if (log)
            Platform::Log::Write(
                "return " + (found.move.IsNone() ? std::string("none") : found.move.ToString()));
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
    co_return found.move;
}

}  // namespace Assets::Project::Kestrix
