// A person's move walks its character to the square; the computer answers only once it stands
// there, and a search that ended during the walk is played, not repeated.
#include <gtest/gtest.h>

#include <vector>

#include "AnimatedSceneFixture.h"
#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedTest {
namespace {

// Two computers in the scene made for a person: nobody raises the pause there, yet each move
// still waits for the characters of the move before (once it ran on and failed to find them).
TEST_F(AnimatedScene, TwoComputersInThePersonsSceneWaitForTheCharactersToStand) {
    Load(Content::kPvsPFinalAnimSceneName, {"Bot", "Bot", 1, 1});
    std::vector<double> playedAt;
    bool busyWhenShown = false;
    Controller().OnMovePlayed([&](const Engine::Move&) { playedAt.push_back(Now()); });
    const bool played = RunUntil([&] {
        busyWhenShown = busyWhenShown || CharacterSpawner().AnyCharacterBusy();
        return playedAt.size() >= 6;
    });
    ASSERT_TRUE(played);
    EXPECT_TRUE(busyWhenShown) << "the moves were walked";
    // A walk takes its character well over a third of a second of game time.
    for (std::size_t i = 1; i < playedAt.size(); ++i)
        EXPECT_GE(playedAt[i] - playedAt[i - 1], 0.3) << "move " << i + 1;
}

// Measures the walk frame by frame until the computer's reply arrives, and notes inside the move
// callback whether the pawn was standing at that moment.
TEST_F(AnimatedScene, ThePawnWalksToE4TurnsToItsViewpointAndOnlyThenTheComputerAnswers) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 1});
    int moves = 0;
    double answeredAt = -1.0;
    Platform::Ref<Wrapper> pawn = CharacterOn("e2");
    ASSERT_TRUE(pawn);
    bool standingWhenAnswered = false;
    // The callback writes to local variables by reference, so they have to be declared before it
    // and stay alive while the scene runs.
    Controller().OnMovePlayed([&](const Engine::Move&) {
        // The first move is the person's own; the second is the computer's answer.
        if (++moves == 2) {
            answeredAt = Now();
            standingWhenAnswered = !Mover(*pawn).Busy();
        }
    });
    Tap("e2");
    Tap("e4");
    // The move is counted and the character registered on e4 before the walk is over. The board
    // does not wait for the animation; only the next player does.
    ASSERT_EQ(moves, 1);
    ASSERT_EQ(CharacterOn("e4"), pawn.Get());
    ASSERT_NE(pawn, nullptr) << "the square is named at once";
    EXPECT_EQ(pawn->GetGameObject().Name(), "White Pawn1");
    EXPECT_TRUE(Flags().Pause);

    // Cell 28 is e4: three full ranks of eight cells, 3 * 8 = 24, plus 4 for the e-file counted
    // from zero.
    const glm::vec3 target = Kestrix::AnimatedSpawner::ToWorldPoint(28);
    glm::vec3 last = pawn->GetTransform().Position();
    int framesMoving = 0;
    // The limit checked below is 3.5 * 0.04 = 0.14 units per frame plus a small rounding margin,
    // so a jump to the square would exceed it.
    float longestStep = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        const glm::vec3 now = pawn->GetTransform().Position();
        const float step = glm::length(now - last);
        longestStep = std::max(longestStep, step);
        // Counts only frames in which the pawn changed position, so waiting for the answer does
        // not add to the length of the walk.
        framesMoving += step > 0.0f ? 1 : 0;
        last = now;
        return answeredAt > 0.0;
    }));
    EXPECT_GT(framesMoving, 60) << "a walk, not a jump";
    // A frame holds at most two physics steps of 0.02 s.
    EXPECT_LE(longestStep, 3.5f * 0.04f + 1e-3f);
    // At this point last holds the position on the frame where the answer was seen, so this checks
    // that the pawn had arrived by then.
    EXPECT_NEAR(last.x, target.x, 0.05f);
    EXPECT_NEAR(last.z, target.z, 0.05f);
    EXPECT_TRUE(standingWhenAnswered) << "the answer came before the pawn stood on e4";

    // It eases round to look across the board, towards "whileviewpoint".
    backend->RunFor(4.0);
    // Both directions are flattened to the ground and normalised, which makes the dot product the
    // cosine of the angle between them. More than 0.99 means within about 8 degrees.
    const glm::vec3 facing = pawn->GetTransform().Forward();
    const glm::vec3 viewpoint =
        Platform::GameObject::Find("whileviewpoint")->GetTransform().Position();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(facing.x, 0, facing.z)),
                       glm::normalize(glm::vec3(viewpoint.x - last.x, 0, viewpoint.z - last.z))),
              0.99f);
}

TEST_F(AnimatedScene, AComputerMoveFoundDuringTheWalkIsPlayedWithoutSearchingAgain) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 2});
    int moves = 0;
    Controller().OnMovePlayed([&](const Engine::Move&) { ++moves; });
    const auto* bot = dynamic_cast<const Kestrix::ComputerPlayer*>(Controller().Players()[1].get());
    ASSERT_NE(bot, nullptr);
    for (int answer = 0; answer < 3; ++answer) {
        const int before = moves;
        ASSERT_TRUE(RunUntil([&] {
            return Controller().OnTurn() == Controller().Players()[0].get() &&
                   !CharacterSpawner().AnyCharacterBusy() && !Flags().Pause;
        }));
        // Whatever the computer played, one of these is legal for White.
        std::string move;
        for (const char* candidate : {"e2e4", "d2d4", "a2a3", "h2h3", "c2c3", "c1d2", "b1d2",
                                      "b1c3", "d1d2", "g1e2", "e1e2"}) {
            for (const Engine::Move& m : Controller().Board().GenerateAllMoves()) {
                if (move.empty() && m.ToString() == candidate && Controller().Board().DoMove(m)) {
                    Controller().Board().UndoMove();
                    move = candidate;
                }
            }
        }
        ASSERT_FALSE(move.empty());
        PlayMove(move.substr(0, 2), move.substr(2, 2));
        ASSERT_TRUE(RunUntil([&] { return moves == before + 2; }))
            << move << ": " << moves << " moves, pause " << Flags().Pause << ", busy "
            << CharacterSpawner().AnyCharacterBusy() << ", searches " << bot->SearchesStarted();
    }
    EXPECT_EQ(bot->SearchesStarted(), 3) << "one search per answer";
    ASSERT_TRUE(WaitUntilStill());
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedScene, TouchesDuringAWalkArePlayedOnceTheCharactersStand) {
    Load(Content::kPvsPFinalAnimSceneName);
    Tap("e2");
    Tap("e4");
    Wrapper* pawn = CharacterOn("e4");
    ASSERT_NE(pawn, nullptr);
    ASSERT_TRUE(Mover(*pawn).walking);
    // Black touches its pawn and a square while White's pawn still walks; no undo meanwhile.
    Tap("d7");
    Tap("d5");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black);
    EXPECT_TRUE(Mover(*pawn).walking) << "the touches came during the walk";
    const auto undoShown = [] {
        const Platform::GameObject* button = Platform::GameObject::Find("backButton");
        return button != nullptr && button->ActiveInHierarchy();
    };
    EXPECT_FALSE(undoShown());
    // Once White's pawn stands, the kept touches play d7-d5.
    ASSERT_TRUE(RunUntil([this] { return Controller().Board().OnTurn() == Engine::White; }, 4000));
    ASSERT_TRUE(WaitUntilStill());
    backend->RunFrames(1);
    EXPECT_TRUE(undoShown());
    ASSERT_NE(CharacterOn("d5"), nullptr);
    EXPECT_EQ(CharacterOn("d5")->GetGameObject().Name(), "Black Pawn1");
    ExpectCharactersMatchBoard();
}

// Looks at the button before the person's move, throughout the computer's turn and after its
// answer has been walked.
TEST_F(AnimatedScene, TheUndoButtonShowsOnlyWhileAPersonIsOnTurn) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 3});
    int moves = 0;
    Controller().OnMovePlayed([&](const Engine::Move&) { ++moves; });
    const auto visible = [] {
        const Platform::GameObject* button = Platform::GameObject::Find("backButton");
        return button != nullptr && button->ActiveInHierarchy();
    };
    backend->RunFrames(2);
    EXPECT_TRUE(visible());
    Tap("e2");
    Tap("e4");
    bool seenDuringComputersTurn = false;
    bool computerOnTurnBefore = false;
    ASSERT_TRUE(RunUntil([&] {
        // The button follows the turn at the next frame.
        const bool computerOnTurn = Controller().OnTurn() == Controller().Players()[1].get();
        // Counts the button only from the second check in a row with the computer on turn, since
        // on the first one it may still show the state of the frame before.
        if (computerOnTurn && computerOnTurnBefore)
            seenDuringComputersTurn |= visible();
        computerOnTurnBefore = computerOnTurn;
        return moves == 2 && !CharacterSpawner().AnyCharacterBusy();
    }));
    EXPECT_FALSE(seenDuringComputersTurn);
    backend->RunFrames(2);
    EXPECT_TRUE(visible());
}

}  // namespace
}  // namespace AnimatedTest

namespace AnimatedTest {
namespace {

// Follows the Pause flag from a refused selection to the end of the next walk, and then checks
// that the computer still gets to answer.
TEST_F(AnimatedScene, ARefusedSelectionHoldsTheComputerOnlyUntilTheNextArrival) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 1});
    int moves = 0;
    Controller().OnMovePlayed([&](const Engine::Move&) { ++moves; });
    // White is on turn, so touching a black pawn selects nothing.
    Tap("e7");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_TRUE(Flags().Pause) << "raised by the attempt all the same";
    // The person can still move while Pause is raised; the pawn's arrival on e4 lowers the flag
    // again.
    PlayMove("e2", "e4");
    EXPECT_FALSE(Flags().Pause);
    ASSERT_TRUE(RunUntil([&] { return moves == 2; })) << "the computer answers";
}

}  // namespace
}  // namespace AnimatedTest

namespace AnimatedTest {
namespace {

std::string ShownText(const char* name) {
    const Platform::GameObject* object = Platform::GameObject::Find(name);
    if (object == nullptr || !object->ActiveInHierarchy())
        return "";
    return object->GetComponent<Platform::Text>()->text;
}

TEST_F(AnimatedScene, ThePersonsTurnOpensOnceTheComputersCharacterStandsAndKeepsTheTouches) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 1});
    int moves = 0;
    Controller().OnMovePlayed([&](const Engine::Move&) { ++moves; });
    Tap("e2");
    Tap("e4");
    ASSERT_EQ(moves, 1);
    // While the computer is on turn a touch is refused, and the game says why.
    Tap("g1");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(ShownText("ErrorText"), Kestrix::AnimatedBoardInput::kWaitText);

    ASSERT_TRUE(RunUntil([&] { return moves == 2; }));
    ASSERT_TRUE(CharacterSpawner().AnyCharacterBusy()) << "the computer's character walks";
    EXPECT_NE(ShownText("InputInfoText"), "(White) White Turn.");
    // Touches during its walk are kept and played once it stands.
    Tap("g1");
    Tap("f3");
    EXPECT_EQ(moves, 2);
    bool turnLineDuringWalk = false;
    ASSERT_TRUE(RunUntil([&] {
        turnLineDuringWalk |= CharacterSpawner().AnyCharacterBusy() &&
                              ShownText("InputInfoText") == "(White) White Turn.";
        return moves == 3;
    }));
    EXPECT_FALSE(turnLineDuringWalk) << "the turn line showed while a character still walked";
    ASSERT_NE(CharacterOn("f3"), nullptr);
    EXPECT_EQ(CharacterOn("f3")->GetGameObject().Name(), "White Knight1");
}

}  // namespace
}  // namespace AnimatedTest
