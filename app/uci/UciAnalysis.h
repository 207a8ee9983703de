#pragma once

#include <string>

#include "app/uci/UciGoParameters.h"
#include "engine/analysis/AnalysisSearch.h"

namespace Kestrix::Uci {

// The analysis engine's limits for one "go": depth, nodes, a fixed move time or a share of the
// clock (the same share as the game's engine takes, keeping `reserveMilliseconds` on the
// clock), less the `elapsedMilliseconds` since the command was read.
Assets::Project::ChessEngine::Analysis::SearchLimits AnalysisLimits(
    const GoParameters& parameters, bool whiteToMove, std::int64_t reserveMilliseconds,
    std::int64_t elapsedMilliseconds);

// "info depth D seldepth S score cp X nodes N nps N hashfull H time T pv m1 m2 ...", with
// "score mate N" (moves; negative when the engine is mated) for a mate.
std::string FormatAnalysisInfo(
    const Assets::Project::ChessEngine::Analysis::IterationReport& report);

}  // namespace Kestrix::Uci
