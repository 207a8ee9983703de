#pragma once
#include "platform/animation/Animator.h"
#include "platform/runtime/Registry.h"

namespace Platform {

// Advances every active animator once per frame, after the components' Update.
class AnimationSystem {
  public:
    void Add(Animator* a) { animators.Add(a); }
    void Remove(Animator* a) { animators.Remove(a); }
    void Update(float dt) {
        for (std::size_t i = 0; i < animators.Size(); ++i)
            if (animators[i]->IsActiveAndEnabled())
                animators[i]->Advance(dt);
    }

  private:
    Registry<Animator> animators;
};

}  // namespace Platform
