/*
 * Prints the static evaluation of a playable position as a bare number on a line of its own.
 */
#include <iostream>

#include "app/cli/Position.h"
#include "app/cli/SearchCommands.h"

namespace Kestrix::Cli {

int RunEval(Arguments arguments) {
    ExpectAtMost(arguments, 1);
    const auto board = ReadPlayablePositionArgument(arguments, 0);
    std::cout << board->EvaluatePosition() << std::endl;
    return ExitDone;
}

}  // namespace Kestrix::Cli
