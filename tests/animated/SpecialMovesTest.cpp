// En passant walks in two legs, castling walks king and rook together (and leaves nothing behind
// that would hold up a later castling), a promotion swaps the pawn for the new piece at once.
#include <gtest/gtest.h>

#include "AnimatedSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedTest {
namespace {

glm::vec3 Centre(const std::string& square) {
    return Kestrix::AnimatedSpawner::ToWorldPoint(Kestrix::CellFromLabel(square));
}

TEST_F(AnimatedScene, EnPassantWalksToTheTakenPawnFirstAndThenToItsSquare) {
    Load(Content::kPvsPFinalAnimSceneName);
    // a7a6 only passes the turn, so that d7d5 comes after the pawn has reached e5. The double step
    // is then the last move, which en passant requires.
    PlayMoves({"e2e4", "a7a6", "e4e5", "d7d5"});
    ASSERT_FALSE(HasFatalFailure());
    Platform::Ref<Wrapper> pawn = CharacterOn("e5");
    // Held as a Ref because this character is destroyed during the test: the Ref then tests false,
    // where a plain pointer would dangle.
    Platform::Ref<Wrapper> taken = CharacterOn("d5");
    Tap("e5");
    Tap("d6");
    ASSERT_TRUE(pawn && taken);
    // First leg: along the fifth rank towards d5, until the fight; only then up to d6.
    bool leftTheRankBeforeTheKill = false;
    float closestToTheTakenPawn = 100.0f;
    ASSERT_TRUE(backend->RunUntil([&] {
        const glm::vec3 p = pawn->GetTransform().Position();
        if (taken) {
            const glm::vec3 t = taken->GetTransform().Position();
            closestToTheTakenPawn =
                std::min(closestToTheTakenPawn, glm::length(glm::vec2(p.x - t.x, p.z - t.z)));
            // Ranks run along x, so e5 and d5 share the same x and the first leg must keep it,
            // within 0.05. This is checked only while the victim exists, since the second leg to
            // d6 has to change x.
            leftTheRankBeforeTheKill |= std::abs(p.x - Centre("e5").x) > 0.05f;
        }
        // The victim's removal alone is not the end, because the attacker still has its second leg
        // to walk.
        return !taken && !Mover(*pawn).Busy();
    }));
    EXPECT_FALSE(leftTheRankBeforeTheKill);
    // Neighbouring squares lie about 4 units apart, so a distance under 3.8 means the pawn really
    // moved towards d5.
    EXPECT_LT(closestToTheTakenPawn, 3.8f) << "the first leg heads for the taken pawn";
    ExpectCharactersMatchBoard();
}

// The moves in `before` must leave the castling side on turn: six for WhiteShort, nine for
// BlackLong, where a2a3 hands the turn to Black.
struct Castling {
    const char* name;
    std::vector<std::string> before;
    std::string king;  // the king's move
    std::string rookFrom, rookTo;
};

class CastlingWalk : public AnimatedScene, public ::testing::WithParamInterface<Castling> {};

TEST_P(CastlingWalk, KingAndRookWalkTogetherAndTheCastlingEndsWhenBothStand) {
    const Castling& c = GetParam();
    Load(Content::kPvsPFinalAnimSceneName);
    PlayMoves(c.before);
    ASSERT_FALSE(HasFatalFailure());
    // Both characters are looked up by their starting squares before the taps, since those squares
    // no longer name them afterwards.
    Platform::Ref<Wrapper> king = CharacterOn(c.king.substr(0, 2));
    Platform::Ref<Wrapper> rook = CharacterOn(c.rookFrom);
    ASSERT_TRUE(king && rook);
    const glm::vec3 kingStart = king->GetTransform().Position();
    const glm::vec3 rookStart = rook->GetTransform().Position();
    Tap(c.king.substr(0, 2));
    Tap(c.king.substr(2, 2));
    EXPECT_TRUE(CharacterSpawner().castlingShown);
    // Half a second is long enough for both to have moved more than 0.5 units and short enough
    // that neither has arrived.
    backend->RunFor(0.5);
    EXPECT_TRUE(Mover(*king).walking && Mover(*rook).walking) << "both walk at once";
    EXPECT_GT(glm::length(king->GetTransform().Position() - kingStart), 0.5f);
    EXPECT_GT(glm::length(rook->GetTransform().Position() - rookStart), 0.5f);
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_FALSE(CharacterSpawner().castlingShown) << "cleared once both stand";
    ExpectCharactersMatchBoard();
    // Every character's castling routine ends and is ready for the next castling.
    backend->RunFor(8.5);
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    // Goes through every child of Pieces, not just the king and rook, because each mover carries
    // its own watchingCastling flag.
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i)
        EXPECT_FALSE(pieces.GetChild(i)
                         .GetGameObject()
                         .GetComponent<Kestrix::CharacterMover>()
                         ->watchingCastling)
            << pieces.GetChild(i).GetGameObject().Name();
    EXPECT_FALSE(Flags().Pause);
}

INSTANTIATE_TEST_SUITE_P(
    BothWings, CastlingWalk,
    ::testing::Values(
        Castling{
            "WhiteShort", {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"}, "e1g1", "h1", "f1"},
        Castling{"BlackLong",
                 {"d2d4", "d7d5", "b1c3", "b8c6", "c1f4", "c8f5", "d1d2", "d8d7", "a2a3"},
                 "e8c8",
                 "a8",
                 "d8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatedScene, APromotionSwapsThePawnForTheNewPieceAtOnce) {
    Load(Content::kPvsPFinalAnimSceneName);
    // The pawn captures its way from a4 over b5 and a6 to b7, and g8f6 returns the turn to White.
    // The rook still stands on a8, so the promotion is also a capture, and even that must show no
    // fight.
    PlayMoves({"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "g8f6"});
    ASSERT_FALSE(HasFatalFailure());
    Tap("b7");
    Tap("a8");
    // A person is asked which piece the pawn becomes.
    Platform::GameObject* queen = Platform::GameObject::Find("PromoteQueen");
    ASSERT_NE(queen, nullptr);
    queen->GetComponent<Platform::Button>()->Click();
    // A single frame is enough for the swap; a walk or fight begun by the promotion would still
    // show as busy here.
    backend->RunFrames(1);
    EXPECT_FALSE(CharacterSpawner().AnyCharacterBusy()) << "no walk, no fight";
    EXPECT_FALSE(Flags().Pause);
    ASSERT_NE(CharacterOn("a8"), nullptr);
    EXPECT_EQ(CharacterOn("a8")->GetGameObject().Name(), "White Queen1");
    EXPECT_EQ(CharacterOn("b7"), nullptr);
    ExpectCharactersMatchBoard();
}

}  // namespace
}  // namespace AnimatedTest
