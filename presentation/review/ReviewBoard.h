#pragma once
// The board of the review screen: the pieces of one position of the game, standing still (the
// plain pieces, copied from their templates), the last move's two squares tinted and, for a
// marked move, the two squares of the better move tinted in another colour.
#include <array>
#include <memory>
#include <vector>

#include "engine/Board.h"
#include "engine/Move.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Assets::Project::Kestrix {

class ReviewBoard : public Platform::Component {
  public:
    // Index 1..12 as the engine numbers pieces; entry 0 unused.
    std::vector<std::shared_ptr<Platform::GameObject>> piecePrefabs;
    Platform::Ref<Platform::GameObject> pieces;  // the container of the piece objects
    Platform::MeshPtr squareMesh;                // a flat tile the size of a square
    Platform::MaterialPtr lastMoveMaterial;
    Platform::MaterialPtr betterMoveMaterial;
    float surfaceY = 0.0f;

    void Start() override;

    // Shows `board`'s position; `last` and `better` (either may be none) get their squares
    // tinted.
    void Show(const ChessEngine::Board& board, const ChessEngine::Move& last,
              const ChessEngine::Move& better);

    // For tests and dumps: the piece index (0 empty) on each square (cellNumber), and the tinted
    // squares (from, to), empty when none.
    const std::array<int, 64>& ShownPieces() const { return shown; }
    const std::vector<int>& LastMoveCells() const { return lastMoveCells; }
    const std::vector<int>& BetterMoveCells() const { return betterMoveCells; }

  private:
    Platform::GameObject& MakeTile(const char* name, const Platform::MaterialPtr& material);
    void Tint(std::array<Platform::Ref<Platform::GameObject>, 2>& tiles, std::vector<int>& cells,
              const ChessEngine::Move& move, float lift);

    std::array<int, 64> shown{};
    std::array<Platform::Ref<Platform::GameObject>, 64> objects;
    std::array<Platform::Ref<Platform::GameObject>, 2> lastTiles, betterTiles;
    std::vector<int> lastMoveCells, betterMoveCells;
};

}  // namespace Assets::Project::Kestrix
