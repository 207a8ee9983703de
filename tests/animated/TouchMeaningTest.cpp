// A touch means the square its point on the board plane lies on, whatever character stands in
// front of it from the camera; a touch on a character's body still means that character.
#include <gtest/gtest.h>

#include "AnimatedSceneFixture.h"
#include "engine/Labels.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace AnimatedTest {
namespace {

glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 screen = Platform::Camera::Main()->WorldToScreenPoint(
        world, Platform::Screen::Width(), Platform::Screen::Height());
    return {screen.x, screen.y};
}

const Platform::GameObject* FirstHit(const glm::vec2& point) {
    const auto hit =
        Platform::Physics::Raycast(Platform::Camera::Main()->ScreenPointToRay(point), 1000.0f);
    return hit ? hit->gameObject : nullptr;
}

std::string SelectedSquare(const Kestrix::MatchController& controller) {
    const auto* piece = controller.SelectedPiece();
    return piece ? Engine::SquareMethods::GetLabel(piece->Square()) : "none";
}

// A point of `square` on the board plane that the camera sees through the body of the character
// on `front`, if there is one.
std::optional<glm::vec2> HiddenPointOf(const std::string& square, const Wrapper& front) {
    const glm::vec3 centre = Kestrix::SquareCentre(Kestrix::CellFromLabel(square));
    for (float dx = -1.8f; dx <= 1.8f; dx += 0.1f)
        for (float dz = -1.8f; dz <= 1.8f; dz += 0.3f) {
            const glm::vec2 point = OnScreen(centre + glm::vec3(dx, 0.0f, dz));
            if (FirstHit(point) == &front.GetGameObject())
                return point;
        }
    return std::nullopt;
}

TEST_F(AnimatedScene, ATouchSelectsThePieceOfTheSquareUnderItNotTheCharacterInFront) {
    Load(Content::kPvsPFinalAnimSceneName);
    const Wrapper* queen = CharacterOn("d1");
    const Wrapper* knight = CharacterOn("g1");
    ASSERT_NE(queen, nullptr);
    ASSERT_NE(knight, nullptr);
    const glm::vec2 d2Centre = OnScreen(Kestrix::SquareCentre(Kestrix::CellFromLabel("d2")));
    ASSERT_EQ(FirstHit(d2Centre), &queen->GetGameObject()) << "the queen stands in front of d2";
    // The knight's body, from its feet to its shoulders, is the knight (its head's top meets the
    // board past the middle of g2, and stands for g2).
    const auto* body = knight->GetGameObject().GetComponent<Platform::CapsuleCollider>();
    ASSERT_NE(body, nullptr);
    const glm::vec3 knightFoot = knight->GetTransform().TransformPoint(
        body->center - glm::vec3(0.0f, 0.3f * body->height, 0.0f));
    const glm::vec3 knightHead = knight->GetTransform().TransformPoint(
        body->center + glm::vec3(0.0f, 0.25f * body->height, 0.0f));
    ASSERT_EQ(FirstHit(OnScreen(knightHead)), &knight->GetGameObject());

    const struct {
        const char* what;
        glm::vec2 point;
        const char* selects;
    } touches[] = {
        {"the centre of d2, behind the queen", d2Centre, "d2"},
        {"the queen's square", OnScreen(Kestrix::SquareCentre(Kestrix::CellFromLabel("d1"))), "d1"},
        {"the knight's lower body", OnScreen(knightFoot), "g1"},
        {"the knight's upper body", OnScreen(knightHead), "g1"},
    };
    for (const auto& touch : touches) {
        backend->Tap(touch.point);
        backend->RunFrames(2);
        EXPECT_EQ(SelectedSquare(Controller()), touch.selects) << touch.what;
        if (const auto* selected = Controller().SelectedPiece())
            Controller().DoMove(selected->Square());  // let it go again
        backend->RunFrames(2);
    }
}

TEST_F(AnimatedScene, ALegalTargetBehindAnOwnCharacterIsReachedByTouch) {
    // White's bishop on d3 stands in front of d4, where the knight on f3 may go.
    Load(Content::kPvsPFinalAnimSceneName, {},
         "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/3B1N2/PPPP1PPP/RNBQK2R w KQkq - 2 3");
    const Wrapper* bishop = CharacterOn("d3");
    ASSERT_NE(bishop, nullptr);
    const auto behind = HiddenPointOf("d4", *bishop);
    ASSERT_TRUE(behind.has_value()) << "no point of d4 is hidden by the bishop on d3";

    Tap("f3");
    ASSERT_EQ(SelectedSquare(Controller()), "f3");
    backend->Tap(*behind);
    backend->RunFrames(2);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black) << "the touch did not play f3-d4";
    ASSERT_TRUE(WaitUntilStill());
    ASSERT_NE(CharacterOn("d4"), nullptr);
    EXPECT_EQ(CharacterOn("d4")->GetGameObject().Name(), "White Knight1");
    EXPECT_EQ(CharacterOn("d3"), bishop);
}

}  // namespace
}  // namespace AnimatedTest
