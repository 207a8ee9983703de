// A capture by each kind reads as a fight: the attacker stops at its victim and attacks (a bishop
// throws from where it stands), the victim dies and is gone 1.3 s after the blow (1 s after the
// projectile strikes), and the attacker ends on the square, one character per occupied square.
#include <gtest/gtest.h>

#include "AnimatedSceneFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "presentation/animated/BishopThrow.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedTest {
namespace {

struct Capture {
    const char* name;
    std::vector<std::string> before;  // moves that set the capture up
    std::string capture;
    const char* attacker;
    bool throws;
};

void PrintTo(const Capture& c, std::ostream* os) {
    *os << c.name;
}

bool ProjectileFlying() {
    const Platform::Scene& scene = Platform::Runtime::Current().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (scene.GetRoot(i).GetComponent<Kestrix::BishopProjectile>() != nullptr)
            return true;
    return false;
}

class CaptureByKind : public AnimatedScene, public ::testing::WithParamInterface<Capture> {};

TEST_P(CaptureByKind, TheAttackerFightsTheVictimDiesAndTheAttackerTakesTheSquare) {
    const Capture& c = GetParam();
    Load(Content::kPvsPFinalAnimSceneName);
    PlayMoves(c.before);
    ASSERT_FALSE(HasFatalFailure());
    const std::string from = c.capture.substr(0, 2), to = c.capture.substr(2, 2);
    Platform::Ref<Wrapper> attacker = CharacterOn(from);
    Platform::Ref<Wrapper> victim = CharacterOn(to);
    ASSERT_TRUE(attacker && victim);
    EXPECT_EQ(attacker->GetGameObject().Name(), c.attacker);
    const glm::vec3 square = Kestrix::AnimatedSpawner::ToWorldPoint(Kestrix::CellFromLabel(to));
    const double movedAt = Now();
    Tap(from);
    Tap(to);

    bool attackedShortOfTheSquare = false, thrown = false, inputOpenMidway = false;
    double deathAt = -1.0, goneAt = -1.0, standingAt = -1.0;
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            if (const Wrapper* a = attacker.Get()) {
                const glm::vec3 p = a->GetTransform().Position();
                const float left = glm::length(glm::vec2(p.x - square.x, p.z - square.z));
                const auto* animator = a->GetComponent<Platform::Animator>();
                if (victim && animator->GetBool("attack") && left > 0.5f)
                    attackedShortOfTheSquare = true;
                if (standingAt < 0.0 && !victim && !Mover(*a).Busy())
                    standingAt = Now();
            }
            thrown |= ProjectileFlying();
            inputOpenMidway |= standingAt < 0.0 && !CharacterSpawner().AnyCharacterBusy();
            if (const Wrapper* v = victim.Get()) {
                if (deathAt < 0.0 && v->GetComponent<Platform::Animator>()->GetBool("death"))
                    deathAt = Now();
            } else if (goneAt < 0.0) {
                goneAt = Now();
            }
            return standingAt > 0.0;
        },
        4000));
    EXPECT_TRUE(attackedShortOfTheSquare) << "stops at the victim and attacks";
    EXPECT_EQ(thrown, c.throws);
    EXPECT_FALSE(inputOpenMidway) << "the board took touches before the capture was over";
    ASSERT_GT(deathAt, 0.0);
    // The frame that sees the victim gone is the one after its removal.
    const double dying = goneAt - deathAt;
    EXPECT_NEAR(dying, c.throws ? 1.0 : 1.3, 2.5 * backend->FrameTime());
    // Reported with --gtest_output=xml: game seconds from the move to the attacker on its square.
    RecordProperty("secondsToSquare", std::to_string(standingAt - movedAt));
    EXPECT_LT(standingAt - movedAt, 8.0) << "over in a few seconds";
    ExpectCharactersMatchBoard();
    EXPECT_FALSE(Flags().Pause);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, CaptureByKind,
    ::testing::Values(
        Capture{"pawn", {"e2e4", "d7d5"}, "e4d5", "White Pawn1", false},
        Capture{"knight", {"b1c3", "d7d5"}, "c3d5", "White Knight1", false},
        Capture{"bishop", {"b2b3", "e7e5", "c1b2", "d7d6"}, "b2e5", "White Bishop1", true},
        Capture{"rook", {"h2h4", "g7g5", "h4g5", "h7h6"}, "h1h6", "White Rook1", false},
        Capture{"queen", {"e2e4", "d7d5", "e4d5"}, "d8d5", "Black Queen1", false},
        Capture{"king",
                {"f2f3", "e7e5", "e1f2", "d8h4", "g2g3", "h4g3"},
                "f2g3",
                "White King1",
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatedScene, AnAttackerThatNeverTouchesItsVictimStillRemovesIt) {
    Load(Content::kPvsPFinalAnimSceneName);
    PlayMoves({"e2e4", "d7d5"});
    // No trigger volumes: the walk never meets the victim.
    std::vector<Platform::Collider*> colliders;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i)
        pieces.GetChild(i).GetGameObject().GetComponents(colliders);
    for (Platform::Collider* collider : colliders)
        if (collider->isTrigger)
            collider->SetEnabled(false);
    Platform::Ref<Wrapper> victim = CharacterOn("d5");
    PlayMove("e4", "d5");
    EXPECT_FALSE(victim);
    ExpectCharactersMatchBoard();
}

}  // namespace
}  // namespace AnimatedTest
