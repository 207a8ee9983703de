/*
 * Lists what the generator returns without trying the moves, so one that DoMove would reject is
 * still printed.
 */
#include <iostream>

#include "app/cli/Command.h"
#include "app/cli/Position.h"

namespace Kestrix::Cli {

int RunMoves(Arguments arguments) {
    ExpectAtMost(arguments, 1);
    const auto board = ReadPlayablePositionArgument(arguments, 0);
    for (const auto& move : board->GenerateAllMoves()) {
        std::cout << move.ToString() << ' ' << move.Score() << '\n';
    }
    return ExitDone;
}

}  // namespace Kestrix::Cli
