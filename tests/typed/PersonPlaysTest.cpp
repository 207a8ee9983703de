// A colour the panel gives to "Human" is played by touch: taps where the camera sees the squares
// select and move White's character, a capture takes the other character off at once, and the
// computer answers after its pause. A touch while the computer is on turn selects nothing and
// the game says why.
#include <gtest/gtest.h>

#include "TypedPositionFixture.h"
#include "engine/Labels.h"
#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/SquareGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/automation/SquareOnScreen.h"

namespace TypedTest {
namespace {

class PersonPlays : public TypedPosition {
  protected:
    void Tap(const std::string& square) {
        const auto point = Kestrix::ScreenPointOfSquare(Kestrix::CellFromLabel(square));
        ASSERT_TRUE(point.has_value());
        backend->Tap(*point);
        // A frame without a physics step keeps the press for the next one.
        RunFrames(2);
    }
};

TEST_F(PersonPlays, TapsMoveWhiteAndTheComputerAnswers) {
    backend->GetRuntime().GetClock().SetTimeScale(5.0f);
    StartFromPanel({0, 1, 0, 0, "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"});
    ASSERT_FALSE(HasFatalFailure());
    Kestrix::MatchController& controller = Controller();
    ASSERT_NE(dynamic_cast<const Kestrix::HumanPlayer*>(controller.Players()[0].get()), nullptr);
    ASSERT_NE(dynamic_cast<const Kestrix::ComputerPlayer*>(controller.Players()[1].get()), nullptr);
    RunFrames(2);
    EXPECT_EQ(VisibleText("InputInfoText"), "(White) White player Turn.");

    Tap("e4");
    ASSERT_NE(controller.SelectedPiece(), nullptr) << "the pawn is selected";
    Tap("d5");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].text, "e4d5");
    EXPECT_EQ(Characters(), ExpectedCharacters()) << "the black pawn is gone at once";
    EXPECT_EQ(Characters().count("d5"), 1u);
    EXPECT_EQ(Characters().at("d5"), "White Pawn1");

    // While the computer is on turn a touch on its king selects nothing, and the game says why.
    Tap("e8");
    EXPECT_EQ(controller.SelectedPiece(), nullptr);
    EXPECT_EQ(VisibleText("ErrorText"), Kestrix::AnimatedBoardInput::kWaitText);

    ASSERT_TRUE(Run([&] { return moves.size() >= 2; }, 20000)) << "no answer";
    EXPECT_GE(moves[1].seconds, 15.0) << "the start's pause holds the first computer move";
    EXPECT_EQ(Characters(), ExpectedCharacters());
    EXPECT_TRUE(controller.OnTurn()->IsHuman());
    RunFrames(2);
    EXPECT_EQ(VisibleText("InputInfoText"), "(White) White player Turn.");

    // White's king steps up by touch; the game goes on.
    Tap("e1");
    ASSERT_NE(controller.SelectedPiece(), nullptr);
    Tap("e2");
    ASSERT_EQ(moves.size(), 3u) << moves[1].text << " then " << VisibleText("ErrorText")
                                << " selected " << (controller.SelectedPiece() != nullptr);
    EXPECT_EQ(moves[2].text, "e1e2");
    ASSERT_TRUE(Run([&] { return moves.size() >= 4; }, 20000)) << "no second answer";
    EXPECT_GE(moves[3].seconds - moves[1].seconds, 5.0);
    EXPECT_EQ(Characters(), ExpectedCharacters());
}

TEST_F(PersonPlays, APersonCastlesByTouchAndBothCharactersStandAtOnce) {
    StartFromPanel({0, 1, 0, 0, "4k3/8/8/8/8/8/8/4K2R w K - 0 1"});
    ASSERT_FALSE(HasFatalFailure());
    Tap("e1");
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    Tap("g1");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].text, "e1g1");
    EXPECT_EQ(Characters(), ExpectedCharacters());
    EXPECT_EQ(Characters().at("g1"), "White King1");
    EXPECT_EQ(Characters().at("f1"), "White Rook1");
}

TEST_F(PersonPlays, ATouchMeansTheSquareUnderItNotTheCharacterInFront) {
    StartFromPanel({0, 1, 0, 0, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"});
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(2);
    const Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen =
        camera->WorldToScreenPoint(Kestrix::SquareCentre(Kestrix::CellFromLabel("d2")),
                                   Platform::Screen::Width(), Platform::Screen::Height());
    const glm::vec2 d2{screen.x, screen.y};
    const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay(d2), 1000.0f);
    ASSERT_TRUE(hit.has_value());
    ASSERT_EQ(hit->gameObject->Name(), "White Queen1") << "the queen stands in front of d2";
    backend->Tap(d2);
    RunFrames(2);
    const auto* selected = Controller().SelectedPiece();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(Engine::SquareMethods::GetLabel(selected->Square()), "d2");
}

}  // namespace
}  // namespace TypedTest
