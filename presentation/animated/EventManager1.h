#pragma once
// Board input of the animated match: a touch becomes a square for GameController1's SelectPiece
// or DoMove, as in the plain match, but only once no character is walking, fighting or dying, so
// a touch never cuts into a move still being shown. Each press is handled exactly once, on the
// first physics step that sees it.
#include <optional>

#include <glm/glm.hpp>

#include "match/GameController1.h"
#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {
class AnimatedSpawner;
}

class EventManager1 : public Platform::Component,
                      public Assets::Project::Kestrix::IBoardInputGate,
                      public Assets::Project::Kestrix::IBoardInputReopen {
  public:
    Platform::Ref<Assets::Project::Kestrix::GameController1> gc;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void BlockEvents() override { blocked = true; }
    // A finished game taken back goes on.
    void UnblockEvents() override { blocked = false; }
    bool Blocked() const { return blocked; }

  private:
    void HandleTouch(const glm::vec2& screenPoint);
    bool CharactersBusy() const;

    Platform::Ref<Assets::Project::Kestrix::AnimatedSpawner> spawner;
    bool blocked = false;
    std::int64_t handledFrame = -1;
    std::optional<glm::vec2> waitingPress;
};
