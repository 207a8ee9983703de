#pragma once
// How far the move shown last had to go, as the spawner of the computer-against-computer match
// measures it; the match waits longer after a move that went further, so a watcher can follow.
namespace Assets::Project::Kestrix {

class IMoveDistance {
  public:
    virtual ~IMoveDistance() = default;
    virtual float LastMoveDistance() const = 0;
};

}  // namespace Assets::Project::Kestrix
