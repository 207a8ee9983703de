#pragma once
// The two-leg walk of an en passant capture: first to the taken pawn, a fight there, then on to
// the target square (CharacterMover::Destroyyyy sends it on).
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class EnPassantSecondLeg : public Platform::Component {
  public:
    Platform::Ref<Platform::Animator> aim;
    Platform::Ref<Platform::NavMeshAgent> agent;
    Platform::Ref<Pieces::PieceWrapper> thiswrapper;
    std::vector<glm::vec3> list;  // the two legs' targets
    int i = 0;

    void Move(const glm::vec3& first, const glm::vec3& second);
};

}  // namespace Assets::Project::Kestrix
