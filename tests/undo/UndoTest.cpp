// The undo button in the plain scenes: how many moves a press takes back in each kind of match,
// when it refuses, and that every special move is put back on the board and in the scene alike.
#include <gtest/gtest.h>

#include <sstream>
#include "UndoSceneFixture.h"

#include "engine/Board.h"
#include "platform/core/GameObject.h"
#include "presentation/automation/InputScript.h"

namespace UndoTest {
namespace {

TEST_F(UndoScene, AgainstTheComputerAsWhiteOnePressTakesBackTheAnswerAndTheMove) {
    LoadWithUndo("PvsP", "pvsb", Sides("Human", "Bot"));
    const auto start = PieceObjects();
    Move("e2", "e4");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    ASSERT_EQ(Plies(), 2u);
    EXPECT_TRUE(Visible("backButton"));

    PressUndo();
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Controller().Board().OnTurn, Engine::White);
    EXPECT_EQ(Controller().Board().StateKey, Engine::Board(Kestrix::kStartFen).StateKey);
    EXPECT_EQ(PieceObjects(), start);
    EXPECT_EQ(PieceObjects().size(), 32u);
    EXPECT_EQ(Undo().takeBacksDone, 1);
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    EXPECT_EQ(TextOf("SearchInfoText"), "") << "the report was about a move taken back";

    // The game goes on: the person moves again and the computer answers.
    Move("d2", "d4");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    EXPECT_EQ(Plies(), 2u);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, AgainstTheComputerAsBlackItsOpeningMoveStays) {
    LoadWithUndo("PvsP", "pvsb", Sides("Bot", "Human"));
    ASSERT_TRUE(RunUntilPersonOnTurn());
    ASSERT_EQ(Plies(), 1u);
    const auto before = PieceObjects();
    const auto key = Controller().Board().StateKey;

    PressUndo();
    EXPECT_EQ(Plies(), 1u);
    EXPECT_EQ(Controller().Board().StateKey, key);
    EXPECT_EQ(PieceObjects(), before);
    EXPECT_EQ(Undo().takeBacksDone, 0) << "a refused undo does not count";

    // After Black's move and the computer's answer a press takes back both.
    Move("e7", "e5");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    ASSERT_EQ(Plies(), 3u);
    PressUndo();
    EXPECT_EQ(Plies(), 1u);
    EXPECT_EQ(Controller().Board().OnTurn, Engine::Black);
    EXPECT_EQ(Undo().takeBacksDone, 1);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, BetweenTwoPeopleEachPressTakesBackOneMoveUntilNoneIsLeft) {
    LoadWithUndo("PvsP", "pvsp");
    const auto start = PieceObjects();
    Move("e2", "e4");
    Move("e7", "e5");
    Move("g1", "f3");
    ASSERT_EQ(Plies(), 3u);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        PressUndo();
        EXPECT_EQ(Plies(), static_cast<std::size_t>(2 - press));
        EXPECT_EQ(Controller().Board().OnTurn, press % 2 == 0 ? Engine::White : Engine::Black);
        ExpectSceneMatchesBoard();
    }
    EXPECT_EQ(PieceObjects(), start);
    EXPECT_EQ(Undo().takeBacksDone, 3);

    PressUndo();
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Undo().takeBacksDone, 3) << "nothing left to take back: the press does not count";
    EXPECT_FALSE(Visible("clickadd"));

    // The side on turn after the take-backs is asked to move, and can.
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    Move("d2", "d4");
    EXPECT_EQ(Plies(), 1u);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, AScriptPressesTheUndoButtonAsAPersonWould) {
    LoadWithUndo("PvsP", "pvsp");
    std::istringstream script("0.2 tap e2\n0.4 tap e4\n0.6 press backButton\n");
    Platform::GameObject::Create("Automation").AddComponent<Kestrix::InputScriptPlayer>().taps =
        Kestrix::ParseInputScript(script);
    backend->RunFor(1.0);
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Undo().takeBacksDone, 1);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, AnyOtherKindOfMatchNeverTakesBack) {
    for (const char* mode : {"", "PvsP", "bvsb"}) {
        SCOPED_TRACE(mode);
        LoadWithUndo("PvsP", mode);
        Move("e2", "e4");
        PressUndo();
        EXPECT_EQ(Plies(), 1u);
        EXPECT_EQ(Undo().takeBacksDone, 0);
    }
}

TEST_F(UndoScene, ASelectedPieceLosesItsSelectionAndTheTurnGoesOnCleanly) {
    LoadWithUndo("PvsP", "pvsp");
    Move("e2", "e4");
    Tap("e7");  // Black's pawn selected, then the undo
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    PressUndo();
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    Move("d2", "d4");
    Move("d7", "d5");
    EXPECT_EQ(Plies(), 2u);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, SpecialMovesArePutBackOnTheBoardAndInTheScene) {
    struct Case {
        const char* name;
        const char* fen;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"a capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5"},
        {"white takes en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6"},
        {"black takes en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4", "d3"},
        {"a promotion", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7", "b8"},
        {"a capture that promotes", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8"},
        {"black promotes", "4k3/8/8/8/8/8/6p1/4K3 b - - 0 1", "g2", "g1"},
        {"white castles short", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1"},
        {"white castles long", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1"},
        {"black castles short", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "g8"},
        {"black castles long", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "c8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWithUndo("Practices", "pvsp", Practice(c.fen));
        const auto before = PieceObjects();
        const std::string position = Controller().Board().ToString();
        Move(c.from, c.to);
        ChooseIfAsked("PromoteQueen");
        ASSERT_EQ(Plies(), 1u);
        ExpectSceneMatchesBoard();

        PressUndo();
        EXPECT_EQ(Plies(), 0u);
        EXPECT_EQ(Controller().Board().ToString(), position);
        EXPECT_EQ(PieceObjects(), before);
        ExpectSceneMatchesBoard();
        // The restored position plays on: the same move again.
        Move(c.from, c.to);
        ChooseIfAsked("PromoteQueen");
        EXPECT_EQ(Plies(), 1u);
        ExpectSceneMatchesBoard();
    }
}

TEST_F(UndoScene, AComputersUnderPromotionIsTakenBackToItsPawn) {
    LoadWithUndo("Practices", "pvsp", Practice("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    const auto before = PieceObjects();
    Engine::Move knightPromotion;
    for (const auto& m : Controller().Board().GenerateAllMoves())
        if (m.FromSq() == Engine::Square::A7 && m.PromotedPieceIndex() == 2)
            knightPromotion = m;
    ASSERT_FALSE(knightPromotion.IsNone());
    Controller().PlayComputerMove(knightPromotion);
    backend->RunFrames(2);
    ASSERT_EQ(PieceObjects().at("a8"), "White Knight(Clone)");
    PressUndo();
    EXPECT_EQ(PieceObjects(), before);
    EXPECT_EQ(PieceObjects().at("a7"), "White Pawn(Clone)");
}

}  // namespace
}  // namespace UndoTest
