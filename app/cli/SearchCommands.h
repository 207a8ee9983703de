#pragma once

#include "app/cli/Command.h"

namespace Kestrix::Cli {

// search DEPTH [FEN]: the search's report line, exactly, as the last line.
int RunSearch(Arguments arguments);
// eval [FEN]: the static evaluation from the side to move.
int RunEval(Arguments arguments);
// bench [DEPTH]: nodes, time and speed over the practice positions; the total is a signature.
int RunBench(Arguments arguments);

}  // namespace Kestrix::Cli
