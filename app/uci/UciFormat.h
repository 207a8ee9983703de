#pragma once

#include <string>

namespace Assets::Project::ChessEngine {
struct SearchIteration;
}

namespace Kestrix::Uci {

// "cp 35", or "mate 2" / "mate -1" for the search's mate scores (moves, not plies).
std::string FormatScore(int score);

// "info depth D score cp S nodes N time T pv m1 m2 ...".
std::string FormatInfoLine(const Assets::Project::ChessEngine::SearchIteration& iteration);

}  // namespace Kestrix::Uci
