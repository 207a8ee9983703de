#pragma once
#include "platform/navigation/NavMeshAgent.h"
#include "platform/runtime/Registry.h"

namespace Platform {

// Moves every active agent once per physics step.
class NavigationSystem {
  public:
    void Add(NavMeshAgent* a) { agents.Add(a); }
    void Remove(NavMeshAgent* a) { agents.Remove(a); }
    void Step(float dt) {
        for (std::size_t i = 0; i < agents.Size(); ++i)
            if (agents[i]->IsActiveAndEnabled())
                agents[i]->Step(dt);
    }

  private:
    Registry<NavMeshAgent> agents;
};

}  // namespace Platform
