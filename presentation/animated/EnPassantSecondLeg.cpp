#include "presentation/animated/EnPassantSecondLeg.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/CharacterMover.h"

namespace Assets::Project::Kestrix {

void EnPassantSecondLeg::Move(const glm::vec3& first, const glm::vec3& second) {
    i = 0;
    list.clear();  // a walk cut short leaves no stale leg behind
    list.push_back(first);
    list.push_back(second);
    if (Platform::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(true);
        navigation->SetDestination(list[static_cast<std::size_t>(i)]);
    }
    if (Platform::Animator* animator = aim.Get())
        animator->SetBool("walk", true);
    if (auto* mover = GetComponent<CharacterMover>()) {
        mover->end = false;
        mover->storeLocation = second;
        mover->on = true;
    }
}

}  // namespace Assets::Project::Kestrix
