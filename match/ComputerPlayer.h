#pragma once
// The computer: searches the controller's own board on a worker thread. The family members differ
// only in the line shown while searching and whether the returned move is logged, so they are
// this class with a different ComputerVoice.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Board.h"
#include "engine/SearchInfo.h"
#include "match/IPlayer.h"
#include "match/SearchProgress.h"

namespace Assets::Project::Kestrix {

class MatchController;

struct ComputerVoice {
    std::string calculatingSuffix;  // shown after the Id while the search runs
    bool logReturnedMove = false;   // writes "return <move>" to the log
};

class ComputerPlayer : public IPlayer {
  public:
    ComputerPlayer(MatchController& host, std::string id, int depth, ComputerVoice voice);
    // A search nobody will use any more is told to stop early (it keeps its shared board alive
    // until it has).
    ~ComputerPlayer() override;
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    // How the move is found on the worker (the rules engine's computer move unless replaced,
    // as tests do to see a failing search).
    using SearchFunction = std::function<ChessEngine::Move(ChessEngine::Board&,
                                                           ChessEngine::SearchInfo&, std::string&)>;
    void SetSearch(SearchFunction function) { search = std::move(function); }

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    int Depth() const { return depth; }
    const std::string& LastSearchResult() const { return lastSearchResult; }
    // The search on the worker, while the worker still holds it (none before the first or after
    // the last has been let go).
    std::shared_ptr<ChessEngine::SearchInfo> RunningSearch() const { return running.lock(); }
    // Tells a running search to end at its next check; its move is then not used.
    void StopSearch() {
        if (const auto info = running.lock())
            info->Stopped.store(true);
    }
    // How many searches this player has started, and whether one is still to come back.
    int SearchesStarted() const { return searchesStarted; }
    bool Searching() const { return searching; }
    // The depths the running (or last) search has finished so far.
    const SearchProgress& Progress() const { return *progress; }

    // The first move of the principal variation (or, when the search leaves none, the fallback
    // move of the rules engine). The report line is stored once the result is back on the main
    // thread.
    Platform::Task<ChessEngine::Move> CalculateNextMove() override;
    Platform::Task<void> SelectPiece() override { co_return; }
    Platform::Task<void> DoMove() override { co_return; }
    bool IsHuman() const override { return false; }

  private:
    struct Found {
        ChessEngine::Move move;
        std::string report;
        int depthReached = 0;
    };
    Platform::Task<ChessEngine::Move> Receive(Platform::Task<Found> search);

    MatchController& host;
    std::string id;
    int depth;
    ComputerVoice voice;
    SearchFunction search;
    std::string lastSearchResult;
    int searchesStarted = 0;
    bool searching = false;
    std::weak_ptr<ChessEngine::SearchInfo> running;
    std::shared_ptr<SearchProgress> progress = std::make_shared<SearchProgress>();
    // The side and the start of the think in progress, for the clock.
    ChessEngine::Color thinkSide = ChessEngine::White;
    std::chrono::steady_clock::time_point thinkStart{};
};

}  // namespace Assets::Project::Kestrix
