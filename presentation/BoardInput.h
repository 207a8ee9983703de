#pragma once
// What every board input (the component of a game scene's object "EventManager") shares: it
// finds the scene's match controller on the object "GameController" when it starts, it can be
// blocked and reopened by the match and the undo, and it hands each press to the scene's way of
// reading a touch exactly once, on the first physics step that sees it: a frame with two steps
// does not hand it over twice, and a press in a frame without a step waits for the next one.
// How a touch becomes a square differs between the scenes of plain pieces (PlainBoardInput) and
// those of characters (AnimatedBoardInput).
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "match/MatchController.h"
#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class BoardInput : public Platform::Component, public IBoardInputGate, public IBoardInputReopen {
  public:
    // The scene's match controller, found on the object "GameController" when this starts.
    Platform::Ref<MatchController> match;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void BlockEvents() override;
    void UnblockEvents() override { blocked = false; }
    bool Blocked() const { return blocked; }

  protected:
    // The scene's controller, none when it is gone.
    MatchController* Match() const { return match.Get(); }
    // A press at `screenPoint`, handed over once.
    virtual void OnPress(const glm::vec2& screenPoint) = 0;
    // Each physics step, before a press is handed over.
    virtual void BeforePresses() {}
    // When the match blocks the input.
    virtual void OnBlocked() {}

  private:
    bool blocked = false;
    std::int64_t handledFrame = -1;
    std::optional<glm::vec2> waitingPress;
};

}  // namespace Assets::Project::Kestrix
