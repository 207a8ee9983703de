/*
 * Replays the game in a PGN file and prints the position it ends in as one FEN line. The file is
 * read whole into memory, parsed, then played through on a board. A file that cannot be read ends
 * in a plain runtime_error, while text that holds no playable game becomes PositionRefused.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/cli/Command.h"
#include "engine/FenWriter.h"
#include "engine/Pgn.h"
#include "engine/TextEscape.h"

namespace Kestrix::Cli {

namespace ChessEngine = Assets::Project::ChessEngine;

int RunPgn(Arguments arguments) {
    if (arguments.size() != 1)
        throw BadUsage("expects one PGN file");
    const std::string path(arguments[0]);
    const std::string shownPath = ChessEngine::EscapeControlBytes(path);
    // With an error_code the test does not throw: a missing path gives false and then fails at the
    // open below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot read " + shownPath + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file reads as no characters at all, which `<<` takes for a failure.
    if (!in || (in.peek() != std::char_traits<char>::eof() && !(text << in.rdbuf())))
        throw std::runtime_error("cannot read " + shownPath);
    try {
        const auto board = ChessEngine::ReplayPgn(ChessEngine::ReadPgn(text.str()));
        std::cout << ChessEngine::WriteFen(*board) << '\n';
    } catch (const ChessEngine::PgnNoGameError&) {
        throw PositionRefused("no game in " + shownPath);
    } catch (const ChessEngine::PgnFormatError& error) {
        throw PositionRefused(shownPath + ": " + error.what());
    }
    return ExitDone;
}

}  // namespace Kestrix::Cli
