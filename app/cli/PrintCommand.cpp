/*
 * Prints the board's own text as it is, adding no newline and not requiring a playable position.
 */
#include <iostream>

#include "app/cli/Command.h"
#include "app/cli/Position.h"

namespace Kestrix::Cli {

int RunPrint(Arguments arguments) {
    ExpectAtMost(arguments, 1);
    const auto board = ReadPositionArgument(arguments, 0);
    std::cout << board->ToString();
    return ExitDone;
}

}  // namespace Kestrix::Cli
