#pragma once
// What a player reads off the board besides the pieces: the last move's two squares tinted until
// the next move, a marker on each square the selected piece may go to (a dot, a ring where it
// takes), and the king in check tinted. It follows the match on a copy of the game, so it never
// reads the match's board while the computer searches on it.
#include <vector>

#include "match/MatchViews.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "presentation/record/GameReplay.h"

namespace Assets::Project::Kestrix {

class MatchController;

class BoardMarkers : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;
    Platform::MeshPtr squareMesh;  // a flat tile the size of a square
    Platform::MeshPtr dotMesh;
    Platform::MeshPtr ringMesh;
    Platform::MaterialPtr lastMoveMaterial;
    Platform::MaterialPtr checkMaterial;
    Platform::MaterialPtr targetMaterial;
    float surfaceY = 0.0f;  // the board's playing surface

    void Start() override;
    void Update() override;

    // For tests: the squares (cellNumber) marked now.
    std::vector<int> LastMoveCells() const;
    int CheckCell() const;  // -1 when no king is in check
    std::vector<int> TargetCells() const;
    std::vector<int> CaptureTargetCells() const;

  private:
    static constexpr int kMaxTargets = 27;  // a queen in the middle of an empty board

    Platform::GameObject& MakeMarker(const char* name, const Platform::MeshPtr& mesh,
                                     const Platform::MaterialPtr& material, float lift);
    void Bind();
    void ShowPosition();
    void ShowTargets(const EnginePiece* selected);
    void Place(Platform::GameObject& marker, int cellNumber, float lift);

    GameReplay replay;
    std::vector<Platform::Ref<Platform::GameObject>> lastMove;  // from, to
    Platform::Ref<Platform::GameObject> check;
    std::vector<Platform::Ref<Platform::GameObject>> targets;
    std::vector<int> lastMoveCells;
    int checkCell = -1;
    std::vector<int> targetCells;
    std::vector<bool> targetTakes;
    const EnginePiece* shownSelection = nullptr;
    int shownSelectionSquare = -1;
};

}  // namespace Assets::Project::Kestrix
