/*
 * Translates the parsed limits of a go command into the analysis search's own limits, and each
 * iteration report into one info line. Elapsed time is subtracted here, after ComputeTimeBudget
 * has worked out the shares, so budgets count from the reading of the command. Neither function
 * keeps state between calls.
 */
#include "app/uci/UciAnalysis.h"

#include <algorithm>

namespace Kestrix::Uci {

namespace Analysis = Assets::Project::ChessEngine::Analysis;

Analysis::SearchLimits AnalysisLimits(const GoParameters& parameters, bool whiteToMove,
                                      std::int64_t reserveMilliseconds,
                                      std::int64_t elapsedMilliseconds) {
    Analysis::SearchLimits limits;
    // MaxPly - 1 is the ceiling: it applies when neither depth nor mate is given, and cuts larger
    // requests.
    limits.depth = SearchDepth(parameters, Analysis::MaxPly - 1);
    if (parameters.Nodes) {
        limits.nodes = std::max<std::int64_t>(*parameters.Nodes, 1);
    }
    const TimeBudget budget = ComputeTimeBudget(parameters, whiteToMove, reserveMilliseconds);
    // A limit already spent still lets the first iteration finish, which is quick.
    if (budget.HardLimitMilliseconds) {
        // A 500 ms budget with 120 ms elapsed leaves 380; with 600 elapsed the difference is -100
        // and 1 is used.
        limits.hardMilliseconds =
            std::max<std::int64_t>(*budget.HardLimitMilliseconds - elapsedMilliseconds, 1);
    }
    if (budget.SoftLimitMilliseconds) {
        limits.softMilliseconds =
            std::max<std::int64_t>(*budget.SoftLimitMilliseconds - elapsedMilliseconds, 1);
    }
    return limits;
}

std::string FormatAnalysisInfo(const Analysis::IterationReport& report) {
    std::string line = "info depth " + std::to_string(report.depth) + " seldepth " +
                       std::to_string(std::max(report.selectiveDepth, report.depth)) + " score ";
    if (Analysis::IsMateScore(report.score)) {
        line += "mate " + std::to_string(Analysis::MateInMoves(report.score));
    } else {
        line += "cp " + std::to_string(report.score);
    }
    // A time of 0 ms counts as 1 ms, which avoids dividing by zero: 2000 nodes then give 2000000
    // nps.
    const std::int64_t nps =
        report.milliseconds > 0 ? report.nodes * 1000 / report.milliseconds : report.nodes * 1000;
    line += " nodes " + std::to_string(report.nodes) + " nps " + std::to_string(nps) +
            " hashfull " + std::to_string(report.hashfull) + " time " +
            std::to_string(report.milliseconds) + " pv";
    for (const auto& move : report.pv) {
        line += ' ';
        line += move.ToString();
    }
    return line;
}

}  // namespace Kestrix::Uci
