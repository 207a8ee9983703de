// The analysis in the game scenes and on the review screen: the hint's marked move, the review's
// progress, graph, marks, figures and stepping, and the way there from a finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/Pgn.h"
#include "match/TakeBackButton.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "presentation/hint/MoveHint.h"
#include "presentation/review/EvaluationGraph.h"
#include "presentation/review/GameReviewScreen.h"
#include "presentation/review/GameToReview.h"
#include "presentation/review/ReviewRequest.h"

namespace GameTest {
namespace {

namespace Analysis = Engine::Analysis;

// Seven half-moves. Black's second move puts the queen on g5, where the knight on f3 takes it at
// once, so index 3 is the blunder and index 4 the capture.
constexpr const char* kQueenEnPrise =
    "[White \"Anna\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 Qg5 3. Nxg5 Nc6 4. Nf3 "
    "*\n";

// Turns a square's name into its index, rank by rank from a1 = 0 to h8 = 63: d8 is 7 * 8 + 3 = 59
// and g5 is 4 * 8 + 6 = 38. The label is not checked, so it must be a lower-case file and a rank
// from 1 to 8.
int Cell(const char* label) {
    return (label[1] - '1') * 8 + (label[0] - 'a');
}

TEST(ReviewFigures, AccuracyFallsWithTheLossAndTheCountsFollowTheMarks) {
    // Equal bounds ask for an exact value: a loss of zero or less gives 100, and a loss of 1 gives
    // 0. The values between are only held to a range, so the curve may shift a little without
    // breaking the test.
    const struct {
        double loss;
        double low, high;
    } accuracies[] = {{0.0, 100.0, 100.0},
                      {-0.05, 100.0, 100.0},
                      {0.06, 75.0, 78.0},
                      {0.20, 38.0, 42.0},
                      {1.0, 0.0, 0.0}};
    for (const auto& c : accuracies) {
        EXPECT_GE(Kestrix::MoveAccuracy(c.loss), c.low) << c.loss;
        EXPECT_LE(Kestrix::MoveAccuracy(c.loss), c.high) << c.loss;
    }

    // The sides alternate, and moves 0 and 3 keep their default mark and loss. White's one set
    // loss is 0.07 against Black's 0.5, so White's accuracy must come out higher.
    std::vector<Analysis::ReviewedMove> moves(4);
    moves[0].whiteMoved = true;
    moves[1].whiteMoved = false;
    moves[1].mark = Analysis::MoveMark::Blunder;
    moves[1].expectedScoreLoss = 0.5;
    moves[2].whiteMoved = true;
    moves[2].mark = Analysis::MoveMark::Inaccuracy;
    moves[2].expectedScoreLoss = 0.07;
    moves[3].whiteMoved = false;
    const Kestrix::ReviewFigures figures = Kestrix::FiguresOf(moves);
    EXPECT_EQ(figures.white.moves, 2);
    EXPECT_EQ(figures.white.inaccuracies, 1);
    EXPECT_EQ(figures.black.blunders, 1);
    EXPECT_GT(figures.white.accuracy, figures.black.accuracy);
    // Forty characters stop at the first letter after "1 blunder, ", which checks the counts and
    // the singular without fixing the accuracy figure.
    EXPECT_EQ(Kestrix::FiguresText(figures.black).substr(0, 40),
              "0 inaccuracies, 0 mistakes, 1 blunder, a");
    EXPECT_EQ(Kestrix::FiguresText(Kestrix::SideReview{}), "no moves");
}

TEST(ReviewGame, ReadsTheStartTheMovesAndTheirNumbersAndRefusesWhatIsNoGame) {
    // Black moves first at number 12, so the labels must follow the start position: the first move
    // gets three dots, and the number rises to 13 for White's reply.
    const Kestrix::GameToReview game = Kestrix::GameToReview::FromPgn(
        "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12\"]\n\n12... Kd7 13. e4 Kd6 *");
    EXPECT_EQ(game.startFen, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 12");
    ASSERT_EQ(game.moves.size(), 3u);
    EXPECT_EQ(game.MoveLabel(0), "12... Kd7");
    EXPECT_EQ(game.MoveLabel(1), "13. e4");
    // An empty text, a king move of two squares from e1 to e3, and a board without kings all have
    // to raise the same error type.
    for (const char* bad : {"", "1. e4 e5 2. Ke3 *", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*"})
        EXPECT_THROW(Kestrix::GameToReview::FromPgn(bad), Engine::PgnFormatError) << bad;
}

// The picture: light above the middle where White leads, dark below where Black does, a dot of
// the mark's colour on a marked move, and a tap's place along the graph turned into its ply.
TEST(EvaluationGraph, DrawsTheAdvantageAsAreasAndTheMarkedMovesAsDots) {
    // One share per position, the start included, but one mark per move: three shares go with two
    // marks, and the second mark belongs to ply 2.
    const std::vector<double> shares = {0.5, 0.95, 0.05};
    const std::vector<Analysis::MoveMark> marks = {Analysis::MoveMark::None,
                                                   Analysis::MoveMark::Blunder};
    // At 201 pixels wide, plies 0, 1 and 2 fall on columns 0, 100 and 200.
    const Platform::TexturePtr picture = Kestrix::DrawEvaluationGraph(shares, marks, 201, 100);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->rgba.size(), 201u * 100u * 4u);
    // Four bytes a pixel with red first. Rows count upwards, so a larger y is higher in the
    // picture.
    const auto red = [&](int x, int y) { return picture->rgba[(y * 201 + x) * 4]; };
    EXPECT_GT(red(100, 75), 200);  // ply 1: White's area above the middle
    EXPECT_LT(red(100, 25), 120);
    EXPECT_LT(red(190, 30), 40);  // near ply 2, under the middle: Black's area
    const glm::vec4 blunder = Kestrix::MarkColour(Analysis::MoveMark::Blunder);
    // The height of a share of 0.05 in a picture 100 high: a margin of 6 plus 0.05 * 87 = 4.35,
    // cut down to row 10. This repeats the graph's own scale, so a change to its margins has to be
    // made here too.
    const int dotY = static_cast<int>(100 * 0.06 + 0.05 * (100 - 1 - 12));
    // The tolerance allows for the colour being rounded to a byte.
    EXPECT_NEAR(red(200, dotY), blunder.x * 255, 2.0);

    // Places outside the graph are held to its ends, so -1.0 gives ply 0, and a game without moves
    // gives 0 wherever the tap falls.
    const struct {
        double fraction;
        int plies, ply;
    } taps[] = {{0.0, 10, 0}, {1.0, 10, 10}, {0.52, 10, 5}, {-1.0, 10, 0}, {0.5, 0, 0}};
    for (const auto& tap : taps)
        EXPECT_EQ(Kestrix::PlyAtFraction(tap.fraction, tap.plies), tap.ply) << tap.fraction;
}

class ReviewScreen : public GameScene {
  protected:
    // Looked up on each call, so it gives the screen of the scene loaded last.
    Kestrix::GameReviewScreen& Screen() {
        return On<Kestrix::GameReviewScreen>("Canvas", "component");
    }

    // The review scene opened on `pgn`, analysed to a fixed depth so that every run judges alike.
    void OpenAtDepth(const std::string& pgn, int depth) {
        Load("Review");
        // Set before Open, which starts the analysis.
        Screen().settings.depth = depth;
        // A failed ASSERT in this helper returns from the helper only; the calling test carries
        // on.
        ASSERT_TRUE(Screen().Open(pgn));
        ASSERT_TRUE(RunUntilWorkersDone(*backend, [this] { return Screen().Finished(); }));
        backend->RunFrames(1);
    }

    // Goes in as a press at a point on the screen, unlike Click(), so finding the control under
    // the finger is tested as well.
    void TapAt(glm::vec2 point) {
        backend->GetRuntime().GetInput().InjectPress(point);
        backend->RunFrames(2);
    }
};

TEST_F(ReviewScreen, AnalysesEveryPositionThenDrawsTheGraphAndStepsThroughTheGame) {
    // The result is dropped on purpose: this clears a game an earlier test may have left waiting,
    // so that the scene opens with none.
    Kestrix::ReviewRequest::TakePgn();
    Load("Review");
    EXPECT_EQ(TextOf("ReviewTitle"), "No game to review.");

    OpenAtDepth(kQueenEnPrise, 4);
    EXPECT_EQ(TextOf("ReviewTitle"), "Anna - Bob   *");
    EXPECT_FLOAT_EQ(On<Platform::Slider>("ReviewProgress", "component").Value(), 1.0f);
    EXPECT_EQ(TextOf("ReviewProgressText"), "Review done: 100%");
    const auto& reviewed = Screen().Reviewed();
    ASSERT_EQ(reviewed.size(), 7u);
    EXPECT_EQ(reviewed[3].mark, Analysis::MoveMark::Blunder);  // 2... Qg5
    EXPECT_EQ(reviewed[4].mark, Analysis::MoveMark::None);     // the capture that follows
    ASSERT_TRUE(On<Platform::Image>("ReviewGraph", "component").sprite);
    EXPECT_NE(TextOf("ReviewBlack").find("1 blunder"), std::string::npos);

    // The board steps with the buttons; the blunder's better move is tinted beside the last one.
    const auto& board = On<Kestrix::ReviewBoard>("ReviewBoard", "component");
    // A ply counts the moves already made, so ply 0 is the start, ply 7 the end, and ply 4 shows
    // the board after reviewed[3].
    EXPECT_EQ(Screen().CurrentPly(), 0);
    // Black's queen shows as 11 and an empty square as 0; the same 11 is looked for on g5 once she
    // has moved.
    EXPECT_EQ(board.ShownPieces()[static_cast<std::size_t>(Cell("d8"))], 11);
    EXPECT_EQ(TextOf("ReviewMove"), "Start position");
    for (int i = 0; i < 4; ++i)
        On<Platform::Button>("ReviewNext", "component").Click();
    backend->RunFrames(2);
    EXPECT_EQ(Screen().CurrentPly(), 4);
    EXPECT_EQ(board.ShownPieces()[static_cast<std::size_t>(Cell("g5"))], 11);
    EXPECT_EQ(board.ShownPieces()[static_cast<std::size_t>(Cell("d8"))], 0);
    EXPECT_EQ(board.LastMoveCells(), (std::vector<int>{Cell("d8"), Cell("g5")}));
    // Only the number of squares is checked, one left and one reached, because which move is best
    // is the engine's choice.
    EXPECT_EQ(board.BetterMoveCells().size(), 2u);
    EXPECT_NE(TextOf("ReviewMove").find("2... Qg5??"), std::string::npos);
    EXPECT_NE(TextOf("ReviewMove").find("best: "), std::string::npos);
    On<Platform::Button>("ReviewPrevious", "component").Click();
    backend->RunFrames(1);
    EXPECT_EQ(Screen().CurrentPly(), 3);
    // At ply 3 the last move is White's Nf3, so the tint that belonged to the blunder has to be
    // gone.
    EXPECT_TRUE(board.BetterMoveCells().empty());

    // A tap on the graph: its right end is the last move, its left end the start.
    const Platform::Runtime& runtime = backend->GetRuntime();
    // Worked out from the present screen size, so the taps follow the layout instead of fixed
    // coordinates.
    const Platform::ScreenRect graph =
        On<Platform::Image>("ReviewGraph", "component")
            .ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight());
    // One pixel inside the right edge is a little less than the full width, and it must still
    // count as ply 7 and not fall back to 6.
    TapAt({graph.max.x - 1.0f, graph.Center().y});
    EXPECT_EQ(Screen().CurrentPly(), 7);
    TapAt({graph.min.x + 1.0f, graph.Center().y});
    EXPECT_EQ(Screen().CurrentPly(), 0);
    TapAt({graph.min.x - 20.0f, graph.Center().y});  // beside the graph: nothing
    EXPECT_EQ(Screen().CurrentPly(), 0);
}

TEST_F(ReviewScreen, AGameThatCannotBeReadIsSaidAndNothingIsAnalysed) {
    Load("Review");
    // No queen of White's can reach f7 after 1. e4 e5, so the text parses as moves but not as a
    // legal game.
    EXPECT_FALSE(Screen().Open("1. e4 e5 2. Qxf7 *"));
    EXPECT_NE(TextOf("ReviewTitle").find("cannot be reviewed"), std::string::npos);
    EXPECT_FALSE(Screen().Finished());
}

TEST_F(ReviewScreen, OpensFromTheEndPanelWithTheGameJustPlayed) {
    Load("PvsP", Sides("Human", "Human"));
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    Move("d8", "h4");
    ASSERT_TRUE(Visible("Review"));
    On<Platform::Button>("Review", "component").Click();
    backend->RunFrames(3);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "Review");
    // The four half-moves of the mate, all carried over to the review scene; Black gave mate,
    // hence 0-1 in the title.
    EXPECT_EQ(Screen().Plies(), 4);
    EXPECT_EQ(TextOf("ReviewTitle"), "White - Black   0-1");
}

class Hint : public GameScene {
  protected:
    Kestrix::MoveHint& MoveHint() { return On<Kestrix::MoveHint>("MoveHint", "component"); }
    // The search runs on a worker, so the wait lasts until it has ended, and one more frame lets
    // the scene take up the result.
    void AskAndWait() {
        ASSERT_TRUE(Visible("Hint"));
        On<Platform::Button>("Hint", "component").Click();
        ASSERT_TRUE(RunUntilWorkersDone(*backend, [this] { return !MoveHint().Searching(); }));
        backend->RunFrames(1);
    }
};

TEST_F(Hint, MarksTheMatingMoveAndChangesNothingOfTheGame) {
    // Black's king is shut in by its own pawns on f7, g7 and h7, so the rook mates on a8. The one
    // clear best move lets the test name it exactly.
    Load("Practices", Practice("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"));
    MoveHint().depth = 3;
    const std::string before = Controller().PositionAfterLastMove();
    AskAndWait();
    EXPECT_EQ(MoveHint().Shown().ToString(), "a1a8");
    EXPECT_EQ(MoveHint().HintCells(), (std::vector<int>{Cell("a1"), Cell("a8")}));
    std::vector<Platform::GameObject*> squares;
    const Platform::Transform& t = MoveHint().GetGameObject().GetTransform();
    // The marks are child objects of the hint. Inactive ones are passed over, as only those
    // switched on are seen.
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (t.GetChild(i).GetGameObject().ActiveSelf())
            squares.push_back(&t.GetChild(i).GetGameObject());
    EXPECT_EQ(squares.size(), 2u);
    // No move was made or taken back, and no take-back was counted.
    EXPECT_EQ(Controller().PositionAfterLastMove(), before);
    EXPECT_TRUE(Controller().Board().History().empty());
    EXPECT_EQ(On<Kestrix::TakeBackButton>("undo", "component").takeBacksDone, 0);

    // The hint goes with the next move.
    Move("g2", "g3");
    // The move played was not the one hinted, so the hint goes with whatever move is made.
    EXPECT_TRUE(MoveHint().Shown().IsNone());
    EXPECT_TRUE(MoveHint().HintCells().empty());
}

TEST_F(Hint, ShowsAMoveInTheStartPositionAndOnlyWhileAPersonIsToMove) {
    for (const char* scene : {"PvsP", "PvsPFinalAnim"}) {
        SCOPED_TRACE(scene);
        Load(scene, Sides("Human", "Computer", 1, 2));
        backend->RunFrames(2);
        AskAndWait();  // the time limit of a real hint
        const std::string shown = MoveHint().Shown().ToString();
        EXPECT_FALSE(MoveHint().Shown().IsNone());
        // No pawn can promote from the start position, so a move is its two squares and nothing
        // more.
        ASSERT_EQ(shown.size(), 4u);
        // White's first move starts from rank 2 with a pawn or rank 1 with a knight. The search is
        // limited by time, so the move itself is left open.
        EXPECT_TRUE(shown[1] == '1' || shown[1] == '2') << shown;

        Move("e2", "e4", 1);
        // OnTurn() can be null, so that is ruled out before the player is asked whether it is
        // human.
        ASSERT_TRUE(backend->RunUntil(
            [this] {
                return Controller().OnTurn() != nullptr && !Controller().OnTurn()->IsHuman();
            },
            600));
        backend->RunFrames(1);
        EXPECT_FALSE(Visible("Hint"));  // the computer's turn
        EXPECT_TRUE(MoveHint().Shown().IsNone());
        // Two moves in the history mean that the computer has replied; the button must be back
        // once the person is on turn again.
        ASSERT_TRUE(RunUntilWorkersDone(*backend, [this] {
            return Controller().Board().History().size() == 2 && Visible("Hint");
        }));
    }
}

}  // namespace
}  // namespace GameTest
