// A touch means the square its point on the board plane lies on, whatever character stands in
// front of it from the camera.
#include <gtest/gtest.h>

#include <cstdio>

#include "AnimatedSceneFixture.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "presentation/animated/AnimatedBoardInput.h"

namespace AnimatedTest {
namespace {

TEST_F(AnimatedScene, DebugTouches) {
    Load(Content::kPvsPFinalAnimSceneName);
    const Platform::Camera* camera = Platform::Camera::Main();
    for (const char* sq : {"g1", "d1", "d2", "e2", "b1"}) {
        const auto p = Kestrix::ScreenPointOfSquare(Kestrix::CellFromLabel(sq));
        const auto t = Kestrix::AnimatedBoardInput::ReadTouch(camera->ScreenPointToRay(*p));
        std::printf("%s: point %.1f %.1f board %d char %d\n", sq, p->x, p->y, t.boardCell, t.characterCell);
    }
    for (float dz : {0.0f}) for (float h : {0.5f,1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
        const glm::vec3 w = Kestrix::SquareCentre(6) + glm::vec3(0, h, dz);
        const glm::vec3 s = camera->WorldToScreenPoint(w, Platform::Screen::Width(), Platform::Screen::Height());
        const auto ray = camera->ScreenPointToRay({s.x, s.y});
        const auto hit = Platform::Physics::Raycast(ray, 1000.0f);
        const float along = -ray.origin.y / ray.direction.y;
        const glm::vec3 b = ray.GetPoint(along);
        std::printf("g1 h %.1f: hit %s at %.2f %.2f %.2f board %.2f %.2f\n", h, hit ? hit->gameObject->Name().c_str() : "-", hit ? hit->point.x : 0, hit ? hit->point.y : 0, hit ? hit->point.z : 0, b.x, b.z);
    }
    std::printf("camera %f %f %f\n", camera->GetTransform().Position().x, camera->GetTransform().Position().y, camera->GetTransform().Position().z);
}

}  // namespace
}  // namespace AnimatedTest
