#include <iostream>

#include "app/cli/Command.h"
#include "app/cli/Position.h"
#include "engine/Exceptions.h"
#include "engine/Playability.h"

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
    // Sound bookkeeping is not yet a position the rules can play (two white kings, a pawn on the
    // last rank, ...): every other command refuses those, so the check says why.
    if (const auto problem = Assets::Project::ChessEngine::CheckPlayable(*board)) {
        std::cout << *problem << '\n';
        return ExitCheckFailed;
    }
    std::cout << "ok\n";
    return ExitDone;
}

}  // namespace Kestrix::Cli
