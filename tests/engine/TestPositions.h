#pragma once

#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Move.h"

namespace EngineTests {

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline constexpr const char* KiwipeteFen =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// The generated move with this text ("e2e4", "e7e8q"); fails the test when there is none.
Assets::Project::ChessEngine::Move FindMove(const Assets::Project::ChessEngine::Board& board,
                                            const std::string& text);

// The texts of the generated moves in generation order.
std::vector<std::string> MoveTexts(const Assets::Project::ChessEngine::Board& board);

// Plays the moves given as texts, each of which must be legal.
void Play(Assets::Project::ChessEngine::Board& board, const std::vector<std::string>& moves);

}  // namespace EngineTests
