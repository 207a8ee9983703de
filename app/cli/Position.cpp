#include "app/cli/Position.h"

#include "engine/Exceptions.h"
#include "engine/Playability.h"

namespace Kestrix::Cli {

using Assets::Project::ChessEngine::Board;

std::shared_ptr<Board> ReadPosition(std::string_view fen) {
    try {
        return std::make_shared<Board>(fen.empty() ? StartPosition : fen);
    } catch (const Assets::Project::ChessEngine::Exceptions::FENFormatException& error) {
        throw PositionRefused(error.what());
    }
}

std::shared_ptr<Board> ReadPlayablePosition(std::string_view fen) {
    auto board = ReadPosition(fen);
    if (const auto reason = Assets::Project::ChessEngine::CheckPlayable(*board)) {
        throw PositionRefused(*reason);
    }
    return board;
}

void ExpectAtMost(Arguments positional, std::size_t count) {
    if (positional.size() > count) {
        throw BadUsage("too many arguments (a FEN is one argument: quote it)");
    }
}

}  // namespace Kestrix::Cli
