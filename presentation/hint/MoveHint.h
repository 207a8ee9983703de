#pragma once
// The hint of a game where a person plays: on the button's press the analysis search looks at
// the position on a worker for under a second and the best move it finds gets its two squares
// marked on the board, until a move is played or taken back. A hint takes nothing back and is
// counted nowhere (not as a take-back, not in the saved game). The button shows while a person is
// asked to move.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Move.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Controls.h"
#include "presentation/record/GameReplay.h"

namespace Assets::Project::ChessEngine::Analysis {
class AnalysisSearch;
}

namespace Assets::Project::Kestrix {

class MatchController;

class MoveHint : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;
    Platform::Ref<Platform::GameObject> button;  // the "Hint" button's object
    Platform::MeshPtr squareMesh;                // a flat tile the size of a square
    Platform::MaterialPtr hintMaterial;
    float surfaceY = 0.0f;
    // How long the search may look: no iteration starts after the first figure, and the one
    // running is abandoned at the second. A positive depth searches to that depth instead.
    std::int64_t softMilliseconds = 500;
    std::int64_t hardMilliseconds = 800;
    int depth = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The button's action: a hint for the position on the board, when a person is to move and
    // no hint is being looked for.
    void Ask();

    bool Searching() const { return searching; }
    // The move shown now (none when no hint shows), and its squares (cellNumber: from, to).
    const ChessEngine::Move& Shown() const { return shown; }
    std::vector<int> HintCells() const;

  private:
    Platform::Task<void> Look(std::string fen);
    bool PersonToMove() const;
    void Bind();
    void Hide();
    void Mark(const ChessEngine::Move& move);

    GameReplay replay;
    std::array<Platform::Ref<Platform::GameObject>, 2> tiles;
    std::shared_ptr<ChessEngine::Analysis::AnalysisSearch> search;
    std::shared_ptr<std::atomic<bool>> stop;
    bool searching = false;
    ChessEngine::Move shown;
    std::string shownFor;  // the position (FEN) the hint is for
};

}  // namespace Assets::Project::Kestrix
