#pragma once

#include <memory>
#include <string_view>

#include "app/cli/Command.h"
#include "engine/Board.h"

namespace Kestrix::Cli {

inline constexpr std::string_view StartPosition =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The board of the FEN argument, or of the start position when `fen` is empty. A FEN the reader
// refuses throws PositionRefused with the reader's message.
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPosition(std::string_view fen);

// The same, and refused (PositionRefused with the one-line reason) unless playable.
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPlayablePosition(std::string_view fen);

// The same for the FEN argument at `index` of the positional arguments: the start position when
// there is no such argument, and an argument given empty is a FEN like any other (refused).
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPositionArgument(Arguments positional,
                                                                          std::size_t index);
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPlayablePositionArgument(
    Arguments positional, std::size_t index);

// At most `count` positional arguments (an optional FEN among them): too many is bad usage.
void ExpectAtMost(Arguments positional, std::size_t count);

}  // namespace Kestrix::Cli
