#pragma once

#include <cstdint>

#include "engine/Constants.h"
#include "engine/Move.h"

namespace Assets::Project::ChessEngine {

// What taking a move back needs that the move itself does not carry: the state before it.
struct UndoMove {
    ChessEngine::Move Move;
    int CastlePerm = 0;
    Square EnPassant = Square::None;
    int FiftyMove = 0;
    // The board's own note whether the mover's king stood attacked before the move (-1: not
    // worked out), restored on take-back so the position need not be tested again. Placed here
    // so that a record takes 32 bytes.
    std::int8_t MoverKingAttacked = -1;
    std::uint64_t StateKey = 0;
};

}  // namespace Assets::Project::ChessEngine
