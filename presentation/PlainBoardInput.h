#pragma once
// Board input of the plain scenes (the component of their object "EventManager"): a touch on
// the board becomes a square for the controller's
// SelectPiece (first touch, on an own piece) or DoMove (second touch). Each press is handled
// exactly once, on the first physics step that sees it: a frame with two steps does not handle it
// twice, and a press in a frame without a step waits for the next one.
#include <optional>

#include <glm/glm.hpp>

#include "match/MatchController.h"
#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

namespace Assets::Project::Kestrix {

class PlainBoardInput : public Platform::Component,
                        public IBoardInputGate,
                        public IBoardInputReopen {
  public:
    // The scene's match controller, found on the object "GameController" when this starts.
    Platform::Ref<MatchController> controller;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void BlockEvents() override { blocked = true; }
    void UnblockEvents() override { blocked = false; }
    bool Blocked() const { return blocked; }

    // The square under the first collider the ray hits, or -1 when it hits nothing or a point
    // off the 8 x 8 squares.
    static int RaycastCell(const Platform::Ray& ray);
    // The square of a point on or above the board plane, or -1 off the squares.
    static int CellOfPoint(const glm::vec3& point);

  private:
    void HandleTouch(const glm::vec2& screenPoint);

    bool blocked = false;
    std::int64_t handledFrame = -1;
    std::optional<glm::vec2> waitingPress;
};

}  // namespace Assets::Project::Kestrix
