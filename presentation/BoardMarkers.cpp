/*
 * Keeps a fixed set of marker objects, made once at the start, and moves, shows or hides them as
 * the game goes on. The match's move and take-back events bring a private replay up to date, and
 * the last move and the check are then read from that replay. Targets are driven by the per-frame
 * update instead, which watches the match's selected piece and lists its legal moves on the
 * replay's board. The lists of marked cells are refilled along with the markers.
 */
#include "presentation/BoardMarkers.h"

#include "engine/San.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/Renderers.h"

namespace Assets::Project::Kestrix {

namespace {

namespace ChessEngine = Assets::Project::ChessEngine;

// Lifts above the surface, so the marks never fight the board's own squares for the same depth.
constexpr float kTileLift = 0.03f;
constexpr float kCheckLift = 0.04f;
// The lifts also differ from each other, because marks can share a square: a target on the square
// just moved to floats 0.03 above its tint.
constexpr float kTargetLift = 0.06f;

// Moves and king squares come in the engine's sq120 numbering, while the cell lists and
// ToWorldPoint use the Sq64 number, so squares are converted before they are stored or placed.
int CellOf(int sq120) {
    return ChessEngine::Board::Sq64(sq120);
}

}  // namespace

// The marker is a child of this object and starts hidden at a provisional position; Place gives it
// a square and shows it.
Platform::GameObject& BoardMarkers::MakeMarker(const char* name, const Platform::MeshPtr& mesh,
                                               const Platform::MaterialPtr& material, float lift) {
    Platform::GameObject& marker = Platform::GameObject::Create(name, GetGameObject());
    auto& renderer = marker.AddComponent<Platform::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.castShadows = false;
    marker.GetTransform().SetPosition({0.0f, surfaceY + lift, 0.0f});
    marker.SetActive(false);
    return marker;
}

void BoardMarkers::Start() {
    for (int i = 0; i < 2; ++i)
        lastMove.emplace_back(MakeMarker("LastMove", squareMesh, lastMoveMaterial, kTileLift));
    check = MakeMarker("Check", squareMesh, checkMaterial, kCheckLift);
    for (int i = 0; i < kMaxTargets; ++i)
        targets.emplace_back(MakeMarker("Target", dotMesh, targetMaterial, kTargetLift));
    lastMoveCells.reserve(2);
    targetCells.reserve(kMaxTargets);
    targetTakes.reserve(kMaxTargets);

    MatchController* match = controller.Get();
    if (match == nullptr)
        return;
    // The listeners hold a Ref rather than a bare pointer, so an event that arrives after this
    // component is gone finds nothing and does no work.
    Platform::Ref<BoardMarkers> self = *this;
    match->OnMovePlayed([self](const ChessEngine::Move& move) {
        if (BoardMarkers* markers = self.Get()) {
            markers->Bind();
            if (!markers->replay.Apply(move))
                Platform::Log::Write("board markers: " + move.ToString() + " lost step");
            markers->ShowPosition();
        }
    });
    match->OnTakenBack([self] {
        BoardMarkers* markers = self.Get();
        MatchController* owner = markers != nullptr ? markers->controller.Get() : nullptr;
        if (owner == nullptr || !markers->replay.IsStarted())
            return;
        // Rewinding to the match's own position, instead of undoing a set number of moves, works
        // for however many moves were taken back.
        markers->replay.TakeBackTo(owner->PositionAfterLastMove());
        markers->ShowPosition();
    });
}

// Called every frame and before each played move, this tries again until the replay can follow the
// match, and from then on does nothing.
void BoardMarkers::Bind() {
    if (replay.IsStarted())
        return;
    if (const MatchController* match = controller.Get(); match != nullptr && replay.Follow(*match))
        ShowPosition();
}

void BoardMarkers::Update() {
    Bind();
    const MatchController* match = controller.Get();
    if (match == nullptr || !replay.IsStarted())
        return;
    // A selection lasts across frames only for a person; a computer's selection and move happen
    // within one call.
    const EnginePiece* selected = match->SelectedPiece();
    const int square = selected != nullptr ? selected->Square() : -1;
    // Legal moves are listed only on a change, not every frame. The square is compared as well,
    // since the same piece may have moved while its pointer stayed equal.
    if (selected != shownSelection || square != shownSelectionSquare)
        ShowTargets(selected);
}

void BoardMarkers::Place(Platform::GameObject& marker, int cellNumber, float lift) {
    // Only x and z of the world point are used; the height comes from the playing surface and the
    // mark's lift.
    glm::vec3 at = MatchController::ToWorldPoint(cellNumber);
    at.y = surfaceY + lift;
    marker.GetTransform().SetPosition(at);
    marker.SetActive(true);
}

void BoardMarkers::ShowPosition() {
    lastMoveCells.clear();
    const ChessEngine::Move last = replay.LastMove();
    for (std::size_t i = 0; i < lastMove.size(); ++i) {
        Platform::GameObject* tile = lastMove[i].Get();
        if (tile == nullptr)
            continue;
        // There is no last move before the first one or after taking it back, so both tiles are
        // hidden and the cell list stays empty.
        if (last.IsNone()) {
            tile->SetActive(false);
            continue;
        }
        // For e2 to e4 the first tile goes on e2 and the second on e4.
        const int cell = CellOf(i == 0 ? last.FromSq() : last.ToSq());
        lastMoveCells.push_back(cell);
        Place(*tile, cell, kTileLift);
    }

    ChessEngine::Board& board = replay.Board();
    checkCell = -1;
    // Only the side to move is tested, as a legal move cannot leave the mover's own king in check.
    if (board.OnTurn() == ChessEngine::White || board.OnTurn() == ChessEngine::Black) {
        const ChessEngine::Square king = board.KingSquare(board.OnTurn());
        const auto opponent =
            board.OnTurn() == ChessEngine::White ? ChessEngine::Black : ChessEngine::White;
        if (king != ChessEngine::Square::None && board.IsSquareAttacked(king, opponent))
            checkCell = CellOf(ChessEngine::ToInt(king));
    }
    if (Platform::GameObject* tile = check.Get()) {
        if (checkCell >= 0)
            Place(*tile, checkCell, kCheckLift);
        else
            tile->SetActive(false);
    }
    // Clears the targets of the old position and forgets the shown selection, so a piece still
    // selected gets its targets listed afresh in the next update.
    ShowTargets(nullptr);
}

// Fills two parallel lists, the cells and whether each is a capture, then applies them to the
// markers. A null selection, or a computer on turn, leaves both lists empty and so hides every
// marker.
void BoardMarkers::ShowTargets(const EnginePiece* selected) {
    shownSelection = selected;
    shownSelectionSquare = selected != nullptr ? selected->Square() : -1;
    targetCells.clear();
    targetTakes.clear();
    const MatchController* match = controller.Get();
    const bool person =
        match != nullptr && match->OnTurn() != nullptr && match->OnTurn()->IsHuman();
    if (selected != nullptr && person && replay.IsStarted()) {
        ChessEngine::Board& board = replay.Board();
        for (const ChessEngine::Move& move : ChessEngine::LegalMoves(board)) {
            if (move.FromSq() != selected->Square())
                continue;
            const int cell = CellOf(move.ToSq());
            bool seen = false;  // the four promotions share a square
            for (const int shown : targetCells)
                seen |= shown == cell;
            // Besides repeated squares this skips moves beyond the number of markers, so a cell's
            // index always has a marker.
            if (seen || targetCells.size() >= targets.size())
                continue;
            targetCells.push_back(cell);
            // En passant is asked for separately because the pawn it takes does not stand on the
            // destination square.
            targetTakes.push_back(move.CapturedPieceIndex() != 0 || move.IsEnPassant());
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Platform::GameObject* marker = targets[i].Get();
        if (marker == nullptr)
            continue;
        // With three targets, markers 0 to 2 are placed and 3 to 26 are hidden.
        if (i >= targetCells.size()) {
            marker->SetActive(false);
            continue;
        }
        if (auto* renderer = marker->GetComponent<Platform::MeshRenderer>())
            renderer->mesh = targetTakes[i] ? ringMesh : dotMesh;
        Place(*marker, targetCells[i], kTargetLift);
    }
}

std::vector<int> BoardMarkers::LastMoveCells() const {
    return lastMoveCells;
}
int BoardMarkers::CheckCell() const {
    return checkCell;
}
std::vector<int> BoardMarkers::TargetCells() const {
    return targetCells;
}
// Picks cells by matching index: cells 20 and 29 with flags false and true give just 29.
std::vector<int> BoardMarkers::CaptureTargetCells() const {
    std::vector<int> cells;
    for (std::size_t i = 0; i < targetCells.size(); ++i) {
        if (targetTakes[i])
            cells.push_back(targetCells[i]);
    }
    return cells;
}

}  // namespace Assets::Project::Kestrix
