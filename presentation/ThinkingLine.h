#pragma once
// The computer's thinking, shown while it searches: on the search line, after every finished
// depth, the depth reached of the depth it goes to, its best move so far in standard notation and
// the seconds spent ("Depth 5 of 7 · Nf3 · 2.1 s"). The search's own report line replaces it when
// the move is played.
#include <memory>
#include <string>

#include "engine/Board.h"
#include "match/SearchProgress.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class MatchController;

// The line for one record, with the move already written ("" when the search has none yet).
std::string ThinkingLineText(const SearchProgressRecord& record, const std::string& bestMove,
                             const std::string& decimalSeparator = ".");

class ThinkingLine : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;

    void Update() override;

  private:
    // The move in standard notation in the position the search began from.
    std::string BestMoveText(const ChessEngine::Move& move);

    std::uint64_t shownNumber = 0;
    std::string rootFen;
    std::unique_ptr<ChessEngine::Board> root;
    std::string decimalSeparator;
};

}  // namespace Assets::Project::Kestrix
