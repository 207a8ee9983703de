#pragma once

#include "app/cli/Command.h"

namespace Kestrix::Cli {

// review FILE.pgn [--movetime MS] [--depth N] [--annotate]: every move of the game judged by
// the analysis search, one line a move; with --annotate the game as PGN with marks and
// evaluations instead.
int RunReview(Arguments arguments);

}  // namespace Kestrix::Cli
