/*
 * Starts a walk in two legs and hands its progress to the CharacterMover on the same object. Only
 * the first leg goes to the navigation agent here; the mover reads legTargets to see that a leg is
 * pending and empties the list when it sends the character on.
 */
#include "presentation/animated/EnPassantSecondLeg.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/CharacterMover.h"

namespace Assets::Project::Kestrix {

void EnPassantSecondLeg::Move(const glm::vec3& first, const glm::vec3& second) {
    currentLeg = 0;
    legTargets.clear();  // a walk cut short leaves no stale leg behind
    legTargets.push_back(first);
    legTargets.push_back(second);
    if (Platform::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(true);
        navigation->SetDestination(legTargets[static_cast<std::size_t>(currentLeg)]);
    }
    if (Platform::Animator* animator = characterAnimator.Get())
        animator->SetBool("walk", true);
    if (auto* mover = GetComponent<CharacterMover>()) {
        mover->turningToViewpoint = false;
        // Already the final square, so a resumed walk leads there and not back to the first leg.
        mover->walkTarget = second;
        mover->walking = true;
    }
}

}  // namespace Assets::Project::Kestrix
