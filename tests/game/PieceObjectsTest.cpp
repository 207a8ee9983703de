// The piece objects follow the position: start, castling, en passant, promotion.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "content/boards/BoardGeometry.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "presentation/PlainBoardInput.h"

namespace GameTest {
namespace {

// The match, the piece objects, the board input and the scene content use one mapping.
TEST(SquareMapping, EveryLayerPutsASquareAtTheSamePlace) {
    // All 64 cells are tried, so a swapped or mirrored axis in one layer shows up even if some
    // squares happen to agree.
    for (int cell = 0; cell < 64; ++cell) {
        const glm::vec3 centre = Kestrix::SquareCentre(cell);
        // The match and the spawner place pieces one unit above the square's centre, while the
        // scene content gives the centre itself.
        EXPECT_EQ(Kestrix::MatchController::ToWorldPoint(cell), centre + glm::vec3(0, 1, 0));
        EXPECT_EQ(Kestrix::Spawner::ToWorldPoint(cell), centre + glm::vec3(0, 1, 0));
        EXPECT_EQ(Content::SquareCentre(cell), centre);
        // The way back from a point to a cell is tried near a corner, 1.9 units off the centre on
        // both axes, so that a touch anywhere near the edge still finds its own square.
        EXPECT_EQ(Assets::Project::Kestrix::PlainBoardInput::CellOfPoint(centre +
                                                                         glm::vec3(1.9f, 0, -1.9f)),
                  cell);
    }
    // The centres of the first rank lie at x 14, as the next test shows for e1. 16.5 is 2.5 beyond
    // that, off the board, and gives -1 instead of the nearest square.
    EXPECT_EQ(Assets::Project::Kestrix::PlainBoardInput::CellOfPoint({16.5f, 0, 0}), -1);
    // Cells run from 0 to 63, so 64 is the first value out of range.
    EXPECT_THROW(Kestrix::SquareCentre(64), std::out_of_range);
}

TEST_F(GameScene, TheStartPositionHasThirtyTwoObjectsOnTheirSquares) {
    Load("PvsP");
    const auto objects = PieceObjects();
    // The map is keyed by square, so two objects on one square would count once and the total
    // would fall short of 32.
    EXPECT_EQ(objects.size(), 32u);
    EXPECT_EQ(objects.at("e1"), "White King(Clone)");
    EXPECT_EQ(objects.at("d8"), "Black Queen(Clone)");
    // The king's place is checked in plain numbers, so a mistake shared by all the mapping
    // functions would still be noticed.
    const auto& king = PieceSpawner().FindPieceWrapper(ToInt(Engine::Square::E1))->GetTransform();
    EXPECT_FLOAT_EQ(king.Position().x, 14.0f);
    EXPECT_FLOAT_EQ(king.Position().z, 2.0f);
}

TEST_F(GameScene, SpecialMovesMoveRemoveAndReplaceTheRightObjects) {
    struct Case {
        const char* name;
        const char* fen;
        const char* from;
        const char* to;
        // The whole board after the move, not just the squares it touches. Comparing entire maps
        // also catches a captured piece that stayed or a rook left in its corner.
        std::map<std::string, std::string> after;
    };
    // The moves differ in what happens away from the target square. Castling short also brings the
    // rook from h1 to f1; en passant on d6 removes the pawn from d5, a square the capturing pawn
    // never enters; the last case captures and promotes in one move.
    const Case cases[] = {
        {"white castles short",
         "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         "e1",
         "g1",
         {{"a1", "White Rook(Clone)"},
          {"f1", "White Rook(Clone)"},
          {"g1", "White King(Clone)"},
          {"a8", "Black Rook(Clone)"},
          {"e8", "Black King(Clone)"},
          {"h8", "Black Rook(Clone)"}}},
        {"black castles long",
         "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
         "e8",
         "c8",
         {{"a1", "White Rook(Clone)"},
          {"e1", "White King(Clone)"},
          {"h1", "White Rook(Clone)"},
          {"c8", "Black King(Clone)"},
          {"d8", "Black Rook(Clone)"},
          {"h8", "Black Rook(Clone)"}}},
        {"white takes en passant",
         "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         "e5",
         "d6",
         {{"e1", "White King(Clone)"}, {"d6", "White Pawn(Clone)"}, {"e8", "Black King(Clone)"}}},
        {"black takes en passant",
         "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1",
         "e4",
         "d3",
         {{"e1", "White King(Clone)"}, {"d3", "Black Pawn(Clone)"}, {"e8", "Black King(Clone)"}}},
        {"a capture promotes",
         "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1",
         "a7",
         "b8",
         {{"e1", "White King(Clone)"}, {"b8", "White Queen(Clone)"}, {"e8", "Black King(Clone)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("Practices", Practice(c.fen));
        Move(c.from, c.to);
        // Only the last case promotes and so has a question to answer.
        ChooseIfAsked("PromoteQueen");
        EXPECT_EQ(PieceObjects(), c.after);
    }
}

TEST_F(GameScene, AMovedPieceKeepsItsHeight) {
    Load("PvsP");
    // The height is read from the piece itself before it moves, so the test holds whatever height
    // the pieces stand at.
    const float before =
        PieceSpawner().FindPieceWrapper(ToInt(Engine::Square::G1))->GetTransform().Position().y;
    Move("g1", "f3");
    EXPECT_FLOAT_EQ(
        PieceSpawner().FindPieceWrapper(ToInt(Engine::Square::F3))->GetTransform().Position().y,
        before);
}

TEST_F(GameScene, AComputerUnderPromotionStaysOneAndAPersonChoosesThePiece) {
    const char* fen = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
    Load("Practices", Practice(fen));
    // The move is looked up on the position just loaded, so this has to follow Load. The assertion
    // stops the test if no such move was found.
    const Engine::Move knightPromotion = BoardMove("a7a8n");
    ASSERT_FALSE(knightPromotion.IsNone());
    // The move is handed straight to the controller with its piece already chosen, so a knight
    // must appear, not a queen by default.
    Controller().PlayComputerMove(knightPromotion);
    backend->RunFrames(2);
    EXPECT_EQ(PieceObjects().at("a8"), "White Knight(Clone)");

    // The position is loaded again because the pawn has already promoted in the first half.
    Load("Practices", Practice(fen));
    Move("a7", "a8");
    ASSERT_TRUE(Visible("Promotion")) << "a person is asked which piece the pawn becomes";
    Tap("e8");  // the board waits for the choice
    EXPECT_EQ(PieceObjects().at("a7"), "White Pawn(Clone)");
    // The move is not entered while the question stands: the history is empty and the pawn is
    // still on a7, so nothing has to be taken back or replaced later.
    EXPECT_EQ(Controller().Board().History().size(), 0u);
    ChooseIfAsked("PromoteKnight");
    EXPECT_FALSE(Visible("Promotion"));
    EXPECT_EQ(PieceObjects().at("a8"), "White Knight(Clone)");
    // The final "n" shows that the chosen piece is recorded in the move as well as standing on the
    // board.
    EXPECT_EQ(Controller().Board().History().back().Move.ToString(), "a7a8n");
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black);
}

}  // namespace
}  // namespace GameTest
