/*
 * Shows one position as copies of piece templates, with tiles over the squares of the last and the
 * better move. Show compares the position with `shown` and replaces only the squares that differ,
 * so a plain step touches two of the 64. `shown` and `objects` describe the same squares and must
 * change together, since the next call decides from both. The tiles are made once; after that Tint
 * only moves them and switches them on or off.
 */
#include "presentation/review/ReviewBoard.h"

#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

namespace Assets::Project::Kestrix {

namespace {

// Over the board's own squares, the better move's tiles over the last move's where they meet.
constexpr float kLastMoveLift = 0.03f;
constexpr float kBetterMoveLift = 0.05f;

}  // namespace

Platform::GameObject& ReviewBoard::MakeTile(const char* name,
                                            const Platform::MaterialPtr& material) {
    Platform::GameObject& tile = Platform::GameObject::Create(name, GetGameObject());
    auto& renderer = tile.AddComponent<Platform::MeshRenderer>();
    renderer.mesh = squareMesh;
    renderer.material = material;
    renderer.castShadows = false;
    // Hidden until Tint has given it a square.
    tile.SetActive(false);
    return tile;
}

// May run more than once, as Show calls it too: only tiles that do not exist yet are made.
void ReviewBoard::Start() {
    for (auto& tile : lastTiles)
        if (tile.Get() == nullptr)
            tile = MakeTile("ReviewLastMove", lastMoveMaterial);
    for (auto& tile : betterTiles)
        if (tile.Get() == nullptr)
            tile = MakeTile("ReviewBetterMove", betterMoveMaterial);
}

// Puts the first tile on the move's from square and the second on its to square, or hides both for
// no move. `cells` keeps the same squares for the accessors.
void ReviewBoard::Tint(std::array<Platform::Ref<Platform::GameObject>, 2>& tiles,
                       std::vector<int>& cells, const ChessEngine::Move& move, float lift) {
    cells.clear();
    if (!move.IsNone()) {
        cells.push_back(ChessEngine::Board::Sq64(move.FromSq()));
        cells.push_back(ChessEngine::Board::Sq64(move.ToSq()));
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Platform::GameObject* tile = tiles[i].Get();
        if (tile == nullptr)
            continue;
        if (cells.empty()) {
            tile->SetActive(false);
            continue;
        }
        // `cells` holds either none or two entries here, one for each tile, so `i` stays in range.
        glm::vec3 at = MatchController::ToWorldPoint(cells[i]);
        // With surfaceY at 0 the tiles lie at 0.03 or 0.05; surfaces at exactly the same height
        // would flicker against each other.
        at.y = surfaceY + lift;
        tile->GetTransform().SetPosition(at);
        tile->SetActive(true);
    }
}

void ReviewBoard::Show(const ChessEngine::Board& board, const ChessEngine::Move& last,
                       const ChessEngine::Move& better) {
    Start();  // the tiles, when shown before the first frame
    Platform::GameObject* container = pieces.Get();
    for (int cell = 0; cell < 64; ++cell) {
        const ChessEngine::Pieces::Piece* piece = board.PieceAt(ChessEngine::Board::Sq120(cell));
        int index = piece != nullptr ? piece->Index() : 0;
        // An index outside the list, or one without a template, is treated as an empty square and
        // is recorded as 0 in `shown`.
        const bool known = index >= 1 && static_cast<std::size_t>(index) < piecePrefabs.size() &&
                           piecePrefabs[static_cast<std::size_t>(index)] != nullptr;
        if (!known)
            index = 0;
        Platform::GameObject* standing = objects[static_cast<std::size_t>(cell)].Get();
        // An unchanged piece is kept only if its object still exists; otherwise it is made again.
        // An empty square needs no object.
        if (index == shown[static_cast<std::size_t>(cell)] && (index == 0 || standing != nullptr))
            continue;
        if (standing != nullptr)
            Platform::Destroy(*standing);
        // Cleared before the empty case leaves the loop, so a vacated square keeps no reference to
        // the destroyed piece.
        objects[static_cast<std::size_t>(cell)] = {};
        shown[static_cast<std::size_t>(cell)] = index;
        if (index == 0)
            continue;
        Platform::GameObject& copy =
            Platform::Instantiate(*piecePrefabs[static_cast<std::size_t>(index)],
                                  container != nullptr ? &container->GetTransform() : nullptr);
        Platform::Transform& t = copy.GetTransform();
        const glm::vec3 point = MatchController::ToWorldPoint(cell);
        // Only x and z come from the square; the copy keeps its own height.
        t.SetPosition({point.x, t.Position().y, point.z});
        objects[static_cast<std::size_t>(cell)] = copy;
    }
    Tint(lastTiles, lastMoveCells, last, kLastMoveLift);
    Tint(betterTiles, betterMoveCells, better, kBetterMoveLift);
}

}  // namespace Assets::Project::Kestrix
