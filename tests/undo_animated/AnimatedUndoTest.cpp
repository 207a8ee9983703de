// The undo button in the animated scene: how many moves a press takes back against the computer,
// the characters put back on their squares facing their side, the 0.9 s before the button can be
// pressed again, and the characters walking and fighting again afterwards.
#include <gtest/gtest.h>

#include "AnimatedUndoFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedUndoTest {
namespace {

// Hands out the button itself, so a test can click it directly without a tap on the screen.
Platform::Button& BackButton() {
    return *Platform::GameObject::Find("backButton")->GetComponent<Platform::Button>();
}

TEST_F(AnimatedUndo, AgainstTheComputerTheSameCharactersWalkBackAndTheButtonRests) {
    LoadWithUndo("pvsb", {"Human", "Bot", 1, 1});
    ScriptComputer(1, {"e7e5", "d7d5"});
    PlayMove("e2", "e4");
    ASSERT_TRUE(RunUntilPersonMayUndo());
    ASSERT_EQ(Plies(), 2u);
    Platform::Ref<Wrapper> white = CharacterOn("e4");
    Platform::Ref<Wrapper> black = CharacterOn("e5");
    ASSERT_TRUE(white && black);

    PressUndo();
    EXPECT_EQ(CharacterOn("e2"), white.Get()) << "the same character walked back, not a new one";
    EXPECT_EQ(CharacterOn("e7"), black.Get());
    EXPECT_EQ(Characters().size(), 32u);
    EXPECT_EQ(Undo().takeBacksDone, 1);

    // The button rests for 0.9 s: a click meanwhile does nothing.
    EXPECT_FALSE(Undo().BackClickable());
    BackButton().Click();
    backend->RunFor(0.8);
    EXPECT_FALSE(Undo().BackClickable());
    backend->RunFor(0.2);
    EXPECT_TRUE(Undo().BackClickable());
    EXPECT_EQ(Undo().takeBacksDone, 1);

    // The computer's answer walks in as a new character.
    PlayMove("d2", "d4");
    ASSERT_TRUE(RunUntilPersonMayUndo());
    EXPECT_EQ(Plies(), 2u);
    ExpectCharactersMatchBoard();
    EXPECT_NE(CharacterOn("d5"), nullptr);
}

TEST_F(AnimatedUndo, TheMoveListFollowsATakeBack) {
    LoadWithUndo("pvsp");
    PlayMoves({"e2e4", "e7e5", "g1f3"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Plies(), 3u);
    EXPECT_EQ(TextOf("MoveListText").substr(0, 15), "1. e4  e5\n2. Nf");
    PressUndo();
    EXPECT_EQ(TextOf("MoveListText").find("Nf3"), std::string::npos) << "the move list follows";
    EXPECT_EQ(Plies(), 2u);
}

TEST_F(AnimatedUndo, ASelectedCharacterLosesItsSelectionAndTheGameGoesOn) {
    LoadWithUndo("pvsb", {"Human", "Bot", 1, 1});
    ScriptComputer(1, {"e7e5", "d7d5"});
    PlayMove("e2", "e4");
    ASSERT_TRUE(RunUntilPersonMayUndo());
    Tap("g1");
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    // Selecting a character sets Pause as well, so the undo has to clear both the selection and
    // the flag for the next move to be accepted.
    ASSERT_TRUE(Flags().Pause);
    PressUndo();
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_FALSE(Flags().Pause) << "no character is showing a move";
    EXPECT_EQ(Plies(), 0u);
    ExpectCharactersMatchBoard();
    Settle();
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    // Answered by the second scripted move, d7d5, as the first was used before the undo.
    PlayMove("g1", "f3");
    ASSERT_TRUE(RunUntilPersonMayUndo());
    EXPECT_EQ(Plies(), 2u);
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedUndo, AfterTakingBackACaptureBothCharactersWalkAndFightAgain) {
    LoadWithUndo("pvsp");
    PlayMoves({"e2e4", "d7d5", "e4d5"});
    ASSERT_FALSE(HasFatalFailure());
    PressUndo();
    ASSERT_EQ(Plies(), 2u);
    ExpectCharactersMatchBoard();
    // Fetched after the undo, so these are the characters that stand on the board now, including
    // the pawn put back on d5.
    Platform::Ref<Wrapper> attacker = CharacterOn("e4");
    Platform::Ref<Wrapper> victim = CharacterOn("d5");
    ASSERT_TRUE(attacker && victim);
    EXPECT_TRUE(FacesItsSide("e4"));
    EXPECT_TRUE(FacesItsSide("d5")) << "the taken pawn stands again, looking across the board";
    Settle();

    // The same capture again: a walk, the fight, the victim's death, the attacker on d5.
    Tap("e4");
    Tap("d5");
    bool attacked = false, died = false;
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            // The flags are gathered over all the frames, because an animation's switch may be off
            // again by the time the wait ends.
            attacked |= attacker->GetComponent<Platform::Animator>()->GetBool("attack");
            if (const Wrapper* v = victim.Get())
                died |= v->GetComponent<Platform::Animator>()->GetBool("death");
            // The victim's reference turns false when its character is gone. Waiting for that and
            // for no busy character means the fight and the attacker's last steps are both over.
            return !victim && !CharacterSpawner().AnyCharacterBusy();
        },
        4000));
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(died);
    EXPECT_EQ(CharacterOn("d5"), attacker.Get());
    ExpectCharactersMatchBoard();

    // And the restored side fights too: the queen takes the pawn back.
    PlayMove("d8", "d5");
    EXPECT_EQ(CharacterOn("d5")->GetGameObject().Name(), "Black Queen1");
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedUndo, TheUndoAfterAMateReopensTheGameForADifferentEnd) {
    // White mates with Qf8 or stalemates with Qf7.
    LoadWithUndo("pvsp", {}, "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
    PlayMove("f1", "f8");
    ASSERT_TRUE(Controller().IsOver());
    EXPECT_TRUE(Visible("Win"));
    EXPECT_EQ(TextOf("Wintext"), "White White wins.");
    backend->RunFrames(2);
    EXPECT_TRUE(Visible("backButton")) << "a finished game can be taken back";

    PressUndo();
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_FALSE(Visible("Win"));
    EXPECT_EQ(Plies(), 0u);
    ExpectCharactersMatchBoard();
    Settle();
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");

    // On f7 the queen covers g8 and the king on g6 covers g7 and h7, so Black has no move but is
    // not in check. The new text shows that the result was worked out again and not kept from the
    // mate.
    PlayMove("f1", "f7");
    EXPECT_TRUE(Controller().IsOver());
    EXPECT_EQ(TextOf("Wintext"), "Draw by stalemate.");
}

TEST_F(AnimatedUndo, AfterTheComputerMatesThePersonTakesBackAndTheComputerPlaysOn) {
    // Ra3 leaves the back rank open to Re1 mate; h3 gives the king room.
    LoadWithUndo("pvsb", {"Human", "Bot", 1, 1}, "4r1k1/5ppp/8/8/8/8/R4PPP/6K1 w - - 0 1");
    // The first entry is the mate; the second answers h3 after the take-back.
    ScriptComputer(1, {"e8e1", "g8f8"});
    PlayMove("a2", "a3");
    // Waits for the end of the game and not for the person's turn, since the mate is what closes
    // this part.
    ASSERT_TRUE(RunUntil(
        [this] { return Controller().IsOver() && !CharacterSpawner().AnyCharacterBusy(); }));
    EXPECT_EQ(TextOf("Wintext"), "Black Black wins.");
    backend->RunFrames(2);
    ASSERT_TRUE(Visible("backButton"));

    PressUndo();
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_FALSE(Visible("Win"));
    // One press takes back the mating move and Ra3 together, so the person can choose another
    // move.
    EXPECT_EQ(Plies(), 0u);
    ExpectCharactersMatchBoard();
    Settle();

    PlayMove("h2", "h3");
    ASSERT_TRUE(RunUntilPersonMayUndo());
    EXPECT_EQ(Plies(), 2u) << "the match loop runs again: the computer answered";
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_NE(CharacterOn("f8"), nullptr);
    ExpectCharactersMatchBoard();
}

}  // namespace
}  // namespace AnimatedUndoTest
