/*
 * Runs one search to a given depth and prints its report. Depth and position are both checked
 * before the search starts, and notes about dropped rights go to stderr, apart from the report.
 */
#include <clocale>
#include <iostream>

#include "app/cli/DepthArgument.h"
#include "app/cli/Position.h"
#include "app/cli/SearchCommands.h"
#include "engine/SearchInfo.h"
#include "engine/SearchReport.h"

namespace Kestrix::Cli {

int RunSearch(Arguments arguments) {
    if (arguments.empty()) {
        throw BadUsage("search needs a DEPTH");
    }
    ExpectAtMost(arguments, 2);
    const int depth = ParseDepth(arguments[0]);
    const auto board = ReadNormalisedPositionArgument(arguments, 1);

    // The report writes seconds with the decimal separator of the user's locale.
    std::setlocale(LC_NUMERIC, "");
    Assets::Project::ChessEngine::SearchInfo info;
    info.DepthLimit = depth;
    // Asked for after setlocale, because a program starts in the C locale.
    info.DecimalSeparator = Assets::Project::ChessEngine::LocaleDecimalSeparator();
    std::cout << board->SearchPosition(info) << std::flush;
    return ExitDone;
}

}  // namespace Kestrix::Cli
