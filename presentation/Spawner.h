#pragma once
// Keeps one plain object per piece in step with the position: creates them at the start, and for
// each move moves, removes and replaces objects so that the scene shows the position after it.
#include <vector>

#include <glm/glm.hpp>

#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/GameObject.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class MatchController;

class Spawner : public Platform::Component, public IPieceObjects, public IPieceObjectEditor {
  public:
    // Templates by piece index 1..12 (entry 0 unused), shared with the style code.
    std::vector<std::shared_ptr<Platform::GameObject>> piecePrefabs;
    Platform::Ref<Platform::GameObject> Pieces;  // the container of the piece objects
    Platform::Ref<MatchController> match;        // the match whose moves it shows

    // std::out_of_range for an index outside the templates; nothing is created then.
    Pieces::PlainPieceWrapper& SpawnPiece(const EnginePiece& piece);
    void DoMove(const ChessEngine::Move& move);
    // std::runtime_error when the piece has no object.
    void MovePiece(const EnginePiece& piece, int sq64);
    void DestroyPiece(const EnginePiece& piece);
    Pieces::PlainPieceWrapper* FindPieceWrapper(const EnginePiece& piece) const;
    Pieces::PlainPieceWrapper* FindPieceWrapper(int sq120) const;
    static glm::vec3 ToWorldPoint(int cellNumber);

    void SpawnPieceObject(const EnginePiece& piece) override { SpawnPiece(piece); }
    void ShowMove(const ChessEngine::Move& move) override { DoMove(move); }
    void MovePieceObject(const EnginePiece& piece, int sq64) override { MovePiece(piece, sq64); }
    void DestroyPieceObject(const EnginePiece& piece) override { DestroyPiece(piece); }

  private:
    void DestroyAt(int sq120);
    void MoveAt(int fromSq120, int sq64);
};

}  // namespace Assets::Project::Kestrix
