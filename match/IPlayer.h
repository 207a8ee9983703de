#pragma once
// One side of a match, asked by the match loop for its next move.
#include <string>

#include "engine/Move.h"
#include "platform/tasks/Task.h"

namespace Assets::Project::Kestrix {

class IPlayer {
  public:
    virtual ~IPlayer() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual Platform::Task<Assets::Project::ChessEngine::Move> CalculateNextMove() = 0;
    virtual Platform::Task<void> SelectPiece() = 0;
    virtual Platform::Task<void> DoMove() = 0;
    // A person at the board (board input acts only for them) rather than the computer.
    virtual bool IsHuman() const = 0;
};

}  // namespace Assets::Project::Kestrix
