// The selected character turns gold with an outline and gets exactly its own look back; while a
// piece is selected, touches pass through the characters of the other colour to the square
// behind them.
#include <gtest/gtest.h>

#include "AnimatedSceneFixture.h"
#include "content/Assets.h"
#include "engine/Board.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"

namespace AnimatedTest {
namespace {

// Selects and deselects the same knight by tapping it twice, and compares the material of every
// one of its skinned renderers before, during and after.
TEST_F(AnimatedScene, TheSelectedCharacterTurnsGoldWithAnOutlineAndGetsItsOwnLookBack) {
    Load(Content::kPvsPFinalAnimSceneName);
    Wrapper* knight = CharacterOn("g1");
    ASSERT_NE(knight, nullptr);
    std::vector<Platform::SkinnedMeshRenderer*> renderers;
    knight->GetGameObject().GetComponentsInChildren(renderers);
    ASSERT_FALSE(renderers.empty());
    // Must be filled before the first tap, while the renderers still carry their own materials.
    // The order matches that of the renderers, so entry i is compared with renderer i at the end.
    std::vector<Platform::MaterialPtr> own;
    for (const auto* r : renderers)
        own.push_back(r->material);
    auto* outline = knight->GetGameObject().GetComponentInChildren<Platform::Outline>();
    ASSERT_NE(outline, nullptr);

    Tap("g1");
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    for (const auto* r : renderers)
        EXPECT_EQ(r->material, Content::Assets::Shared().HighlightMaterial());
    EXPECT_EQ(outline->width, 4.0f);
    // Its neighbours keep their look.
    std::vector<Platform::SkinnedMeshRenderer*> neighbour;
    // The rook next door shows that the highlight is set per character and not on something the
    // characters share.
    CharacterOn("h1")->GetGameObject().GetComponentsInChildren(neighbour);
    EXPECT_NE(neighbour.front()->material, Content::Assets::Shared().HighlightMaterial());

    // A second tap on the selected character takes the selection back without making a move.
    Tap("g1");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        EXPECT_EQ(renderers[i]->material, own[i]);
    EXPECT_EQ(outline->width, 0.0f);
}

TEST_F(AnimatedScene, WhileAPieceIsSelectedATouchBehindAnEnemyCharacterReachesTheSquare) {
    Load(Content::kPvsPFinalAnimSceneName);
    PlayMoves({"e2e4", "d7d5"});
    ASSERT_FALSE(HasFatalFailure());
    const Wrapper* blocker = CharacterOn("d5");
    ASSERT_NE(blocker, nullptr);
    const Platform::Camera* camera = Platform::Camera::Main();
    const int width = Platform::Runtime::Current().ScreenWidth();
    const int height = Platform::Runtime::Current().ScreenHeight();
    // A point of d6 that, from the camera, lies behind the character on d5.
    std::optional<glm::vec2> behind;
    for (float x = -4.05f; x > -7.9f && !behind; x -= 0.05f) {
        const glm::vec3 screen = camera->WorldToScreenPoint({x, 0.0f, -2.0f}, width, height);
        const glm::vec2 point{screen.x, screen.y};
        const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay(point), 100.0f);
        if (hit && hit->gameObject == &blocker->GetGameObject())
            behind = point;
    }
    ASSERT_TRUE(behind.has_value()) << "no point of d6 is hidden by the character on d5";

    Tap("e4");
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    backend->Tap(*behind);
    backend->RunFrames(2);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White) << "the touch did not take d5";
    const auto* error = Platform::GameObject::Find("ErrorText");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent<Platform::Text>()->text, "Illegal move attempted: (P) e4 -> d6");
    backend->RunFrames(2);
    // Nothing selected: the characters take touches again.
    const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay(*behind), 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, &blocker->GetGameObject());
}

// The readiness flags are raised by the selection and move steps themselves, so a step taken
// through the shared controller interface raises them as a touch or the match loop does.
TEST_F(AnimatedScene, AStepThroughTheSharedControllerRaisesTheReadinessFlag) {
    Load(Content::kPvsPFinalAnimSceneName);
    ASSERT_FALSE(Flags().Pause);
    Kestrix::MatchController& shared = Controller();
    shared.SelectPiece(Engine::Board::Sq120(12));  // e2
    EXPECT_TRUE(Flags().Pause) << "a person's selection holds the computer back";
    shared.DoMove(Engine::Board::Sq120(12));  // the same square: a deselection
    EXPECT_TRUE(Flags().Pause);
}

TEST_F(AnimatedScene, EveryComputerMoveRaisesItsReadinessFlagBeforeItIsShown) {
    Load(Content::kBvsBFinalAnimSceneName, {"Bot", "Bot", 1, 1});
    int shown = 0;
    bool raisedWhenShown = true;
    Controller().OnMovePlayed([&](const Engine::Move&) {
        ++shown;
        raisedWhenShown = raisedWhenShown && Flags().botmove;
    });
    ASSERT_TRUE(RunUntil([&] { return shown >= 2; }));
    EXPECT_TRUE(raisedWhenShown) << "every computer move raises botmove before it is shown";
}

}  // namespace
}  // namespace AnimatedTest
