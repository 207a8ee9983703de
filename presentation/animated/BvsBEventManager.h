#pragma once
// Board input of the match from a typed position. While a computer is on turn it forwards no
// touch; a colour the custom-game panel gave to a person is played by touch as in the other
// scenes: the first touch on a piece selects it, the next one names the target square. Each
// press is handled once, on the first physics step that sees it, and not while a character
// still walks or fights.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "match/MatchViews.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {
class AnimatedSpawner;
class BvsBGamecontroll;
}  // namespace Assets::Project::Kestrix

class BvsBEventManager : public Platform::Component,
                         public Assets::Project::Kestrix::IBoardInputGate {
  public:
    Platform::Ref<Assets::Project::Kestrix::BvsBGamecontroll> gc;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void BlockEvents() override { blocked = true; }
    bool Blocked() const { return blocked; }

  private:
    void HandleTouch(const glm::vec2& screenPoint);

    Platform::Ref<Assets::Project::Kestrix::AnimatedSpawner> spawner;
    bool blocked = false;
    std::int64_t handledFrame = -1;
    std::optional<glm::vec2> waitingPress;
};
