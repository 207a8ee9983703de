#pragma once
// Gives the selected piece's object the highlight material and puts its plain material back when
// the selection ends. Computer moves are not highlighted.
#include <vector>

#include "match/MatchViews.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace Assets::Project::Kestrix {

class MatchController;
class Spawner;

class Visualizer : public Platform::Component, public IPieceHighlight {
  public:
    enum class Materials { Gold = 0, White = 1, Black = 2 };

    Platform::Ref<Spawner> spawner;
    Platform::Ref<MatchController> gameController;
    std::vector<Platform::MaterialPtr> materials;

    void HighlightPiece(const EnginePiece& piece) override;
    void RemoveHighlightFromPiece(const EnginePiece& piece) override;

  private:
    void Apply(const EnginePiece& piece, Materials look);
};

}  // namespace Assets::Project::Kestrix
