// Two people at the board: selections, refusals and their texts, and a game to its end.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "content/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderers.h"

namespace GameTest {
namespace {

// Both sides get the same name and every other field keeps its default, so only the colour can
// tell the two players apart in the texts.
MatchSetup KimAndKim() {
    MatchSetup setup;
    setup.whiteName = "Kim";
    setup.blackName = "Kim";
    return setup;
}

// Each move goes through the board as a person's would, and the bishop on c4 guards f7, so the
// queen's capture there is mate. The two turn lines checked after loading and after e2-e4 show
// that the prompt changes sides with each move.
TEST_F(GameScene, ScholarsMateEndsWithTheWinnerOnTheEndPanelAndBlocksInput) {
    Load("PvsP");
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    EXPECT_TRUE(Visible("backButton")) << "shown while a person is asked to move";
    Move("e2", "e4");
    EXPECT_EQ(TextOf("InputInfoText"), "(Black) Black Turn.");
    Move("e7", "e5");
    Move("d1", "h5");
    Move("b8", "c6");
    Move("f1", "c4");
    Move("g8", "f6");
    Move("h5", "f7");
    ASSERT_TRUE(Controller().IsOver());
    EXPECT_TRUE(Visible("Win"));
    // The result names the colour first and the player second. Without a setup the white player is
    // called "White", hence the word twice.
    EXPECT_EQ(TextOf("WinText"), "White White wins.");
    EXPECT_EQ(TextOf("InputInfoText"), "");
    // After the mate Black is on turn and e8 holds Black's own king, so in a running game this tap
    // would select it. A null selection therefore shows that input is cut off, not that the piece
    // was a wrong choice.
    Tap("e8");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr) << "no touch reaches the controller";
}

TEST_F(GameScene, AnIllegalMoveIsShownForThreeSecondsAndTheSamePlayerStaysOnTurn) {
    Load("PvsP");
    // A knight cannot go from g1 to g3, so the move is refused, the selection is dropped and White
    // stays on turn.
    Move("g1", "g3");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White);
    EXPECT_EQ(TextOf("ErrorText"), "Illegal move attempted: (N) g1 -> g3");
    // The turn line that follows the refusal does not take the error away.
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    // 2.5 seconds lie inside the three for which the error stands. The further 0.7 make 3.2, just
    // past the end, so the two checks bracket the moment when the error line gives way to the
    // input line.
    backend->RunFor(2.5);
    EXPECT_TRUE(Visible("error"));
    EXPECT_FALSE(Visible("input"));
    backend->RunFor(0.7);
    EXPECT_FALSE(Visible("error"));
    EXPECT_TRUE(Visible("input"));
    // A legal move by the same knight must work at once after the refusal.
    Move("g1", "f3");
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black);
}

TEST_F(GameScene, TheOtherColoursPieceCannotBeSelected) {
    Load("PvsP");
    // White is on turn at the start, so e7 holds a piece of the side that has to wait.
    Tap("e7");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(TextOf("ErrorText"), "You must select piece of your color.");
    EXPECT_TRUE(Visible("error"));
}

TEST_F(GameScene, TouchingTheSelectedPieceAgainDeselectsIt) {
    Load("PvsP");
    auto& assets = Content::Assets::Shared();
    // The knight is looked up afresh on each call, so the material returned is the one it wears at
    // that moment.
    const auto knightLook = [&] {
        return PieceSpawner()
            .FindPieceWrapper(ToInt(Engine::Square::G1))
            ->GetComponent<Platform::MeshRenderer>()
            ->material;
    };
    Tap("g1");
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(knightLook(), assets.HighlightMaterial());
    Tap("g1");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(knightLook(), assets.PieceMaterial(Content::Side::White));
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White);
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    // Another piece moves next: a selection left over from the knight would spoil this move, and
    // the turn would not pass to Black.
    Move("b1", "c3");
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black);
}

TEST_F(GameScene, APinnedPieceIsRefused) {
    // The knight on e2 stands between its king on e1 and the rook on e7. c3 is an ordinary
    // knight's move away, so only the pin can be the reason for the refusal.
    Load("Practices", Practice("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1"));
    Move("e2", "c3");
    EXPECT_EQ(TextOf("ErrorText"), "Illegal move attempted: (N) e2 -> c3");
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White);
    EXPECT_EQ(PieceObjects().at("e2"), "White Knight(Clone)");
}

// The side comes from the colour a player plays, never from comparing names.
TEST_F(GameScene, PlayersOfTheSameNameOrOfNoNameAreToldApartByColour) {
    Load("PvsP", KimAndKim());
    EXPECT_EQ(TextOf("InputInfoText"), "(White) Kim Turn.");
    Move("e2", "e4");
    EXPECT_EQ(TextOf("InputInfoText"), "(Black) Kim Turn.");

    struct Case {
        const char* name;
        const char* result;
    };
    for (const Case& c : {Case{"Kim", "Black Kim wins."}, Case{"", "Black  wins."}}) {
        // White's king on a8 is already mated by the queen on b7, which its own king on b6 guards.
        // The game is thus over on loading, without a move.
        MatchSetup mated = Practice("K7/1q6/1k6/8/8/8/8/8 w - - 0 1");
        mated.whiteName = mated.blackName = c.name;
        // An empty name leaves both spaces around it in the text, which is why the second expected
        // result has two spaces after "Black".
        Load("Practices", mated);
        ASSERT_TRUE(Controller().IsOver());
        EXPECT_EQ(TextOf("WinText"), c.result);
    }
}

TEST_F(GameScene, DrawnAndDecidedPositionsEndTheGame) {
    struct Case {
        const char* fen;
        std::vector<std::pair<const char*, const char*>> moves;
        const char* result;
    };
    // An empty move list means that the position must end the game as it is loaded. The others
    // need one move: the queen going from c5 to b6 leaves the king on a8 unchecked but without a
    // square, and the king taking on d2 leaves two bare kings.
    const Case cases[] = {
        {"k7/8/1Q6/8/8/8/8/7K b - - 0 1", {}, "Draw by stalemate."},
        {"k7/8/8/2Q5/8/8/8/7K w - - 0 1", {{"c5", "b6"}}, "Draw by stalemate."},
        {"k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", {}, "White White wins."},
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", {}, "Draw by insufficient material."},
        {"8/8/8/4k3/8/8/3n4/4K3 w - - 0 1", {{"e1", "d2"}}, "Draw by insufficient material."},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", {{"a1", "a2"}}, "Draw by the 75-move rule."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        Load("Practices", Practice(c.fen));
        // The count is in half-moves: 149 plus the rook's quiet move a1-a2 make 150, which is 75
        // moves by each side. A capture or a pawn move would set the count back instead. It has to
        // be set after loading and before the move.
        if (std::string(c.result) == "Draw by the 75-move rule.")
            Controller().Board().SetFiftyMove(149);  // the position's text does not carry the count
        for (const auto& [from, to] : c.moves)
            Move(from, to);
        ASSERT_TRUE(Controller().IsOver());
        EXPECT_EQ(TextOf("WinText"), c.result);
    }
}

}  // namespace
}  // namespace GameTest
