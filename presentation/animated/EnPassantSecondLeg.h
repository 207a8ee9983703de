#pragma once
// The two-leg walk of an en passant capture: first to the taken pawn, a fight there, then on to
// the target square (CharacterMover::WalkOnAfterKill, the clip event "Destroyyyy", sends it on).
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class EnPassantSecondLeg : public Platform::Component {
  public:
    Platform::Ref<Platform::Animator> characterAnimator;
    Platform::Ref<Platform::NavMeshAgent> agent;
    Platform::Ref<Pieces::PieceWrapper> ownWrapper;
    std::vector<glm::vec3> legTargets;  // the two legs' targets
    int currentLeg = 0;

    void Move(const glm::vec3& first, const glm::vec3& second);
};

}  // namespace Assets::Project::Kestrix
