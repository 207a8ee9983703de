#pragma once
// Board input of the plain scenes: pieces are picked by their objects. A touch on a piece of the
// person on turn, with nothing selected, selects the square under it (SelectPiece); with a piece
// selected, a touch on the board names the target (DoMove). A touch while a computer is on turn
// does nothing.
#include <glm/glm.hpp>

#include "platform/physics/Ray.h"
#include "presentation/BoardInput.h"

namespace Assets::Project::Kestrix {

class PlainBoardInput : public BoardInput {
  public:
    // The square under the first collider the ray hits, or -1 when it hits nothing or a point
    // off the 8 x 8 squares.
    static int RaycastCell(const Platform::Ray& ray);
    // The square of a point on or above the board plane, or -1 off the squares.
    static int CellOfPoint(const glm::vec3& point);

  protected:
    void OnPress(const glm::vec2& screenPoint) override;
};

}  // namespace Assets::Project::Kestrix
