/*
 * Replays the game in a PGN file and prints the final position as FEN. A file that cannot be read
 * ends in main's general handler with exit 1, while malformed PGN is turned into a refused
 * position, exit 3.
 */
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/cli/Command.h"
#include "engine/FenWriter.h"
#include "engine/Pgn.h"

namespace Kestrix::Cli {

namespace ChessEngine = Assets::Project::ChessEngine;

int RunPgn(Arguments arguments) {
    if (arguments.size() != 1)
        throw BadUsage("expects one PGN file");
    const std::string path(arguments[0]);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is also
    // reported as unreadable.
    if (!in || !(text << in.rdbuf()))
        throw std::runtime_error("cannot read " + path);
    try {
        const auto board = ChessEngine::ReplayPgn(ChessEngine::ReadPgn(text.str()));
        std::cout << ChessEngine::WriteFen(*board) << '\n';
    } catch (const ChessEngine::PgnFormatError& error) {
        throw PositionRefused(path + ": " + error.what());
    }
    return ExitDone;
}

}  // namespace Kestrix::Cli
