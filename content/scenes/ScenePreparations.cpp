/*
 * Fills the shared assets with a plain game scene's board, materials and piece meshes, reporting
 * the share done as it goes.
 */
#include "content/scenes/ScenePreparations.h"

#include "content/Assets.h"
#include "match/StoredKeys.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

void PreparePlainGameScene(const std::function<void(float)>& reportShare) {
    Assets& assets = Assets::Shared();
    // The stored settings are safe to read from any thread.
    const int stored = Keys::BoardNumber.Get();
    // A stored number outside 1 to kBoardCount falls back to board 1.
    assets.Board(stored >= 1 && stored <= kBoardCount ? stored : 1);
    reportShare(0.6f);
    assets.PieceMaterial(Side::White);
    assets.PieceMaterial(Side::Black);
    assets.HighlightMaterial();
    for (int style = 0; style < kPieceStyleCount; ++style) {
        for (const PieceKind kind : kAllPieceKinds)
            assets.PieceMesh(style, kind);
        // Counts finished styles, so the share climbs from 0.6 to 1 with the last one.
        reportShare(0.6f + 0.4f * static_cast<float>(style + 1) / kPieceStyleCount);
    }
}

}  // namespace Content
