#pragma once
// The components that tie a scene object to the square it stands on: PlainPieceWrapper on the plain
// piece objects, PieceWrapper on the characters of the animated scenes.
#include "engine/Constants.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Assets::Project::Kestrix::Pieces {

class PlainPieceWrapper : public Platform::Component {
  public:
    int Square = Assets::Project::ChessEngine::ToInt(
        Assets::Project::ChessEngine::Square::None);  // 120-square index
};

class PieceWrapper : public Platform::Component {
  public:
    Platform::Ref<Platform::NavMeshAgent> navMesh;
    int Square = Assets::Project::ChessEngine::ToInt(Assets::Project::ChessEngine::Square::None);
    Platform::Ref<Platform::Component> mover;      // the character's walk and fight ("MoveINPawn")
    Platform::Ref<Platform::Component> secondLeg;  // the en passant walk on ("Movein2Location")
};

}  // namespace Assets::Project::Kestrix::Pieces
