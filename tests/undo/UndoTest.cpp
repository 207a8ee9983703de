// The undo button in the plain scenes: how many moves a press takes back against the computer,
// when it refuses, and what only the plain scenes have (scripted presses, other kinds of match,
// a computer's under-promotion). What the animated scene does alike is in UndoBehaviours.h.
#include <gtest/gtest.h>

#include <sstream>
#include "UndoSceneFixture.h"

#include "engine/Board.h"
#include "platform/core/GameObject.h"
#include "presentation/automation/InputScript.h"

namespace UndoTest {
namespace {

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
    // A move by each side shows that no selection or wrong turn is left over: either would keep
    // the count from reaching 2.
    Move("d2", "d4");
    Move("d7", "d5");
    EXPECT_EQ(Plies(), 2u);
    ExpectSceneMatchesBoard();
}

TEST_F(UndoScene, AComputersUnderPromotionIsTakenBackToItsPawn) {
    LoadWithUndo("Practices", "pvsp", Practice("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    const auto before = PieceObjects();
    const Engine::Move knightPromotion = BoardMove("a7a8n");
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
