/*
 * Prints the outcome of a board's integrity check, reading the position without the playability
 * test so that an unplayable board still reaches the check.
 */
#include <iostream>

#include "app/cli/Command.h"
#include "app/cli/Position.h"
#include "engine/Exceptions.h"

namespace Kestrix::Cli {

int RunCheck(Arguments arguments) {
    ExpectAtMost(arguments, 1);
    const auto board = ReadPositionArgument(arguments, 0);
    try {
        board->CheckIntegrity();
    } catch (const Assets::Project::ChessEngine::Exceptions::BoardIntegrityException& error) {
        std::cout << error.what() << '\n';
        return ExitCheckFailed;
    }
    std::cout << "ok\n";
    return ExitDone;
}

}  // namespace Kestrix::Cli
