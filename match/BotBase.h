#pragma once
// The computer: searches the controller's own board on a worker thread. The family members differ
// only in the line shown while searching and whether the returned move is logged, so they are
// this class with a different BotVoice.
#include <memory>
#include <string>

#include "engine/SearchInfo.h"
#include "match/IPlayer.h"

namespace Assets::Project::Kestrix {

class MatchController;

struct BotVoice {
    std::string calculatingSuffix;  // shown after the Id while the search runs
    bool logReturnedMove = false;   // writes "return <move>" to the log
};

class BotBase : public IPlayer {
  public:
    BotBase(MatchController& host, std::string id, int depth, BotVoice voice);
    // A search nobody will use any more is told to stop early (it keeps its shared board alive
    // until it has).
    ~BotBase() override;
    BotBase(const BotBase&) = delete;
    BotBase& operator=(const BotBase&) = delete;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    int Depth() const { return depth; }
    const std::string& LastSearchResult() const { return lastSearchResult; }
    // How many searches this player has started, and whether one is still to come back.
    int SearchesStarted() const { return searchesStarted; }
    bool Searching() const { return searching; }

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
    };
    Platform::Task<ChessEngine::Move> Receive(Platform::Task<Found> search);

    MatchController& host;
    std::string id;
    int depth;
    BotVoice voice;
    std::string lastSearchResult;
    int searchesStarted = 0;
    bool searching = false;
    std::weak_ptr<ChessEngine::SearchInfo> running;
};

}  // namespace Assets::Project::Kestrix
