#pragma once

#include <string>
#include <string_view>

namespace Assets::Project::ChessEngine {
struct SearchIteration;
}

namespace Kestrix::Uci {

// "cp 35", or "mate 2" / "mate -1" for the search's mate scores (moves, not plies).
std::string FormatScore(int score);

// "info depth D score cp S nodes N time T pv m1 m2 ...".
std::string FormatInfoLine(const Assets::Project::ChessEngine::SearchIteration& iteration);

// Text from the input as it may be echoed in an answer line: control characters (a stray
// carriage return, escape sequences, ...) are written as \xNN and a backslash as \\, so an
// echo can neither break the line nor act on the GUI's terminal.
std::string EscapeForEcho(std::string_view text);

}  // namespace Kestrix::Uci
