#pragma once

#include <memory>
#include <string_view>

#include "app/cli/Command.h"
#include "engine/Board.h"
#include "engine/Constants.h"

namespace Kestrix::Cli {

inline constexpr std::string_view StartPosition = Assets::Project::ChessEngine::kStartPositionFen;

// The board of the FEN argument at `index` of the positional arguments: the start position when
// there is no such argument. A FEN that is not well formed (an argument given empty among them)
// throws PositionRefused naming what is wrong; one the reader refuses, the reader's message.
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPositionArgument(Arguments positional,
                                                                          std::size_t index);
// The same, and refused (PositionRefused with the one-line reason) unless playable.
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadPlayablePositionArgument(
    Arguments positional, std::size_t index);

// The same, with the castling rights and the en-passant square that nothing on the board backs
// dropped, as the game and bench do for the practice positions; one line on stderr says what was
// dropped. Refused (PositionRefused) unless the rest is playable.
std::shared_ptr<Assets::Project::ChessEngine::Board> ReadNormalisedPositionArgument(
    Arguments positional, std::size_t index);

// At most `count` positional arguments (an optional FEN among them): too many is bad usage.
void ExpectAtMost(Arguments positional, std::size_t count);

}  // namespace Kestrix::Cli
