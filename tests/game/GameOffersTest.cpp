// The ends a person decides off the board, played through the scene's buttons: resigning, a draw
// offered to the other person or to the computer, a claimed draw; each with its end text and its
// PGN result and Termination. And the computer's thinking on the search line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/ComputerMove.h"
#include "match/ComputerPlayer.h"
#include "match/DrawClaim.h"
#include "match/DrawOfferAnswer.h"
#include "match/GameOffers.h"
#include "match/MatchController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/ThinkingLine.h"
#include "presentation/automation/InputScript.h"
#include "presentation/automation/MoveRecorder.h"
#include "presentation/automation/RunControl.h"
#include "presentation/automation/UiDump.h"
#include "presentation/record/GameRecord.h"

namespace GameTest {
namespace {

// Looks the controller up at each call instead of keeping a reference, because the tests load
// several scenes in a row. A scene with a "GameController" must be loaded, as the result of Find
// is used unchecked.
Kestrix::MatchController& Match() {
    return *Platform::GameObject::Find("GameController")->GetComponent<Kestrix::MatchController>();
}

Kestrix::GameOffers& Offers() {
    return *Platform::GameObject::Find("GameOffers")->GetComponent<Kestrix::GameOffers>();
}

// Builds on the record object of the loaded scene, so the text describes the game as it stands at
// the moment of the call.
std::string Pgn() {
    return Platform::GameObject::Find("GameRecord")->GetComponent<Kestrix::GameRecord>()->Pgn();
}

// Whether the button is shown and can be pressed.
bool Usable(const std::string& name) {
    // A missing object, an object without a button, a hidden one and a disabled one all give
    // false, so a test can ask about a control that the scene does not show.
    Platform::GameObject* object = Platform::GameObject::Find(name);
    const auto* button = object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr && object->ActiveInHierarchy() && button->interactable;
}

// Drives the scene's buttons and checks how a game ended. Press goes straight to the button's
// click, while moves still go through touches on the squares; ExpectEnd then compares the
// controller, the visible texts and the PGN, which have to agree on the same end.
class GameOffersScene : public GameScene {
  protected:
    // Clicks the button as a press on it does (nothing when it is hidden or cannot be used).
    void Press(const std::string& name, int framesAfter = 3) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        // A failed assertion returns from Press only, so the calling test goes on and its later
        // expectations fail too.
        ASSERT_NE(object, nullptr) << name << " is not shown";
        object->GetComponent<Platform::Button>()->Click();
        // The condition never holds, so the run lasts for the given number of frames.
        RunUntilWorkersDone(
            *backend, [] { return false; }, framesAfter);
    }
    // Takes the end text as shown and the result as PGN writes it, for example "1-0". It fits only
    // ends with the Termination "normal"; a game stopped by an error has to be checked separately.
    void ExpectEnd(const std::string& text, const std::string& result) {
        EXPECT_TRUE(Match().IsOver());
        EXPECT_TRUE(Visible("WinText"));
        EXPECT_EQ(TextOf("WinText"), text);
        const std::string pgn = Pgn();
        EXPECT_NE(pgn.find("[Result \"" + result + "\"]"), std::string::npos) << pgn;
        EXPECT_NE(pgn.find("[Termination \"normal\"]"), std::string::npos) << pgn;
        // The movetext has to close with the same result as the tag. Trailing newlines are skipped
        // first: in a text ending "1-0\n" the last other character is the 0, and stepping back
        // three characters from just behind it yields "1-0".
        EXPECT_EQ(pgn.substr(pgn.find_last_not_of('\n') + 1 - result.size(), result.size()), result)
            << pgn;
        EXPECT_FALSE(Visible("GameActions")) << "no actions once the game is over";
    }
};

// The side that resigns is the one on turn: White before any move, Black after e2e4. Each case
// first answers no and then yes, to show that the question alone changes nothing and can be asked
// again.
TEST_F(GameOffersScene, ThePersonOnTurnResignsAfterTheQuestion) {
    const struct {
        std::vector<std::pair<const char*, const char*>> moves;
        const char* question;
        const char* end;
        const char* result;
    } cases[] = {
        {{}, "Resign as White?", "White resigns. Black wins.", "0-1"},
        {{{"e2", "e4"}}, "Resign as Black?", "Black resigns. White wins.", "1-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        Load("PvsP", Sides("Human", "Human"));
        for (const auto& [from, to] : c.moves)
            Move(from, to);
        // A selected piece is let go when the game ends.
        Tap(c.moves.empty() ? "g1" : "g8");
        // Makes sure that a piece really is selected before the resignation; otherwise the later
        // check for no selection would pass without proving anything.
        ASSERT_NE(Match().SelectedPiece(), nullptr);
        Press("Resign");
        EXPECT_TRUE(Visible("ResignQuestion"));
        EXPECT_EQ(TextOf("ResignQuestionTitle"), c.question);
        // Declining has to close the question and leave the game running, or the second press on
        // Resign would have nothing to act on.
        Press("ResignNo");
        EXPECT_FALSE(Visible("ResignQuestion"));
        EXPECT_FALSE(Match().IsOver());
        Press("Resign");
        Press("ResignYes");
        EXPECT_FALSE(Visible("ResignQuestion"));
        ExpectEnd(c.end, c.result);
        EXPECT_EQ(Match().SelectedPiece(), nullptr);
        // The tapped pawn belongs to the side that was on turn, so in a running game this touch
        // would select it. A pawn of the other side would prove nothing.
        Tap(c.moves.empty() ? "e2" : "e7");
        EXPECT_EQ(Match().SelectedPiece(), nullptr) << "the board takes no more touches";
    }
}

// Follows three offers through one game: the first lapses, the second is declined, the third is
// accepted. The side on turn makes the offer, so the moves in between decide whose name the text
// shows.
TEST_F(GameOffersScene, AnOfferBetweenTwoPeopleStandsUntilTheOtherSideMovesOrAnswers) {
    Load("PvsP", Sides("Human", "Human"));
    EXPECT_FALSE(Visible("DrawOffer"));
    Press("OfferDraw");
    EXPECT_TRUE(Visible("DrawOffer"));
    EXPECT_EQ(TextOf("DrawOfferText"), "White offers a draw.");
    EXPECT_FALSE(Usable("OfferDraw")) << "one offer at a time";
    // The offering side's own move keeps it; the other side's move lets it lapse.
    Move("e2", "e4");
    EXPECT_TRUE(Visible("DrawOffer"));
    Move("e7", "e5");
    EXPECT_FALSE(Visible("DrawOffer"));
    // Checks the state behind the text as well, since a hidden line alone would not show that the
    // offer is gone.
    EXPECT_FALSE(Offers().StandingOfferBy().has_value());

    // Declined: gone, and the same side offers again only after a move.
    Press("OfferDraw");
    EXPECT_EQ(TextOf("DrawOfferText"), "White offers a draw.");
    Press("DeclineDraw");
    EXPECT_FALSE(Visible("DrawOffer"));
    // White is still on turn after the refusal, so an enabled button here would let it repeat the
    // offer at once.
    EXPECT_FALSE(Usable("OfferDraw"));
    // After this move Black is on turn, which is why the next offer is Black's and why White can
    // accept it once Black has moved.
    Move("g1", "f3");
    EXPECT_TRUE(Usable("OfferDraw"));

    // Accepted by the other side on its turn.
    Press("OfferDraw");
    EXPECT_EQ(TextOf("DrawOfferText"), "Black offers a draw.");
    Move("b8", "c6");
    Press("AcceptDraw");
    ExpectEnd("Draw by agreement.", "1/2-1/2");
}

// White is the person and is on turn in all three positions, so the offer can be made at once. The
// material decides the answer: level or a queen up declines, a queen down accepts.
TEST_F(GameOffersScene, TheComputerAnswersAnOfferFromItsOwnSearch) {
    const struct {
        const char* fen;
        bool accepts;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},  // level
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", true},   // a queen down for the computer
        {"q3k3/8/8/8/8/8/8/4K3 w - - 0 1", false},  // a queen up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        MatchSetup setup = Practice(c.fen, "Human", "Bot");
        // Practice leaves both depths at 1, so the computer's depth is raised here, before Load
        // stores the settings.
        setup.blackDepth = 2;
        Load("Practices", setup);
        // Runs a single frame to catch the computer while it weighs the offer. The answer may
        // already be there by then, so the check that follows also accepts a finished game or the
        // declining text.
        Press("OfferDraw", 1);
        // The touches wait for the answer.
        EXPECT_TRUE(Offers().ComputerWeighsOffer() || Match().IsOver() ||
                    TextOf("ErrorText") == Kestrix::kComputerDeclinesText);
        // Waits up to 50 frames for the answer; only then do the checks below have a settled state
        // to read.
        RunUntilWorkersDone(
            *backend, [] { return !Offers().ComputerWeighsOffer(); }, 50);
        // Input held back during the weighing has to come back, unless the accepted draw ended the
        // game.
        EXPECT_TRUE(Match().TakesPersonInput() || Match().IsOver());
        if (c.accepts) {
            ExpectEnd("Draw by agreement.", "1/2-1/2");
            continue;
        }
        EXPECT_FALSE(Match().IsOver());
        EXPECT_TRUE(Visible("ErrorText"));
        EXPECT_EQ(TextOf("ErrorText"), "The computer declines the draw.");
        // White has not moved since the refusal, so the offer stays blocked, as it does between
        // two people.
        EXPECT_FALSE(Usable("OfferDraw")) << "not again before a move";
        EXPECT_FALSE(Visible("DrawOffer")) << "no standing offer against the computer";
    }
}

TEST_F(GameOffersScene, ThePersonOnTurnClaimsARepetitionOrFiftyMoves) {
    // The start position for the third time after two rounds of knight moves.
    Load("PvsP", Sides("Human", "Human"));
    // The start position stands once before the loop, twice after the first round and three times
    // after the second. The check at the top of each round therefore sees one and then two
    // standings, neither of which allows a claim.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Visible("ClaimDraw"));
        Move("g1", "f3");
        Move("g8", "f6");
        Move("f3", "g1");
        Move("f6", "g8");
    }
    EXPECT_TRUE(Usable("ClaimDraw"));
    EXPECT_FALSE(Visible("OfferDraw")) << "the claim takes the offer's place";
    Press("ClaimDraw");
    ExpectEnd("Draw by threefold repetition.", "1/2-1/2");

    // The hundredth half-move without capture or pawn move gives Black the claim.
    Load("Practices", Practice("4k3/8/8/8/8/8/8/R3K3 w - - 99 80", "Human", "Human"));
    EXPECT_FALSE(Visible("ClaimDraw"));
    Move("a1", "a2");
    EXPECT_TRUE(Usable("ClaimDraw"));
    Press("ClaimDraw");
    ExpectEnd("Draw by the fifty-move rule.", "1/2-1/2");
}

// The ends on the board carry their result and Termination too; an error that stops the game has
// no result.
TEST_F(GameOffersScene, EveryEndHasItsPgnResultAndTermination) {
    const struct {
        const char* fen;
        const char* from;
        const char* to;
        const char* result;
        const char* termination;
    } cases[] = {
        {"k7/8/1K6/8/8/8/7Q/8 w - - 0 1", "h2", "h8", "1-0", "normal"},       // mate
        {"k7/2K5/8/8/8/8/8/1Q6 w - - 0 1", "b1", "b6", "1/2-1/2", "normal"},  // stalemate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        Load("Practices", Practice(c.fen, "Human", "Human"));
        Move(c.from, c.to);
        ASSERT_TRUE(Match().IsOver()) << Match().PositionAfterLastMove();
        const std::string pgn = Pgn();
        EXPECT_NE(pgn.find(std::string("[Result \"") + c.result + "\"]"), std::string::npos) << pgn;
        EXPECT_NE(pgn.find(std::string("[Termination \"") + c.termination + "\"]"),
                  std::string::npos)
            << pgn;
    }
    Load("PvsP", Sides("Human", "Bot"));
    // Index 1 is Black, the side set to "Bot". The cast gives null if another kind of player sits
    // there, and the assertion stops the test before the pointer is used.
    auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(Match().Players()[1].get());
    ASSERT_NE(bot, nullptr);
    // Has to be in place before White moves, because that move puts the computer on turn and
    // starts its search.
    bot->SetSearch([](Engine::Board&, Engine::SearchInfo&, std::string&) -> Engine::Move {
        throw std::runtime_error("no search");
    });
    Move("e2", "e4");
    // The failure arises in the computer's search and not in the call to Move, so the test runs on
    // until the controller has ended the game.
    ASSERT_TRUE(RunUntilWorkersDone(*backend, [] { return Match().IsOver(); }));
    const std::string pgn = Pgn();
    EXPECT_NE(pgn.find("[Result \"*\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("[Termination \"emergency\"]"), std::string::npos) << pgn;
}

// An input script reaches the new controls by name, and the dump and the recorded moves show the
// standing offer and the end.
TEST_F(GameOffersScene, AScriptOffersMovesAndAcceptsADraw) {
    Platform::GameObject& automation = Platform::GameObject::Create("Automation");
    // The object is created before Load, so it must outlive the scene change or the script, the
    // recorder and the run control would go with the old scene.
    Platform::DontDestroyOnLoad(automation);
    std::istringstream script(
        "0.5 press OfferDraw\n1.0 tap e2\n1.5 tap e4\n3.0 press AcceptDraw\n");
    automation.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    const std::string movesPath = (dataDir / "moves.txt").string();
    auto& recorder = automation.AddComponent<Kestrix::MoveRecorder>();
    recorder.Open(movesPath);
    automation.AddComponent<Kestrix::RunControl>().exitOnEnd = true;

    // A quit request left from before would satisfy the later wait at once. The second reset,
    // after the wait, keeps this test's own request from reaching the next one.
    Platform::Application::ResetQuit();
    Load("PvsP", Sides("Human", "Human"));
    // Stops as soon as the first move is in the history. The acceptance is not due until 3.0, so
    // the offer still stands when the texts are written out.
    ASSERT_TRUE(backend->RunUntil([] { return Match().Board().History().size() == 1; }, 2000));
    std::ostringstream during;
    Kestrix::WriteVisibleTexts(during);
    EXPECT_NE(during.str().find("DrawOfferText: White offers a draw.\n"), std::string::npos)
        << during.str();
    EXPECT_NE(during.str().find("AcceptDraw: Accept\n"), std::string::npos) << during.str();
    // The run control asks to quit when the game ends, so this waits for the scripted acceptance
    // to take effect.
    ASSERT_TRUE(backend->RunUntil([] { return Platform::Application::QuitRequested(); }, 2000));
    // Closed before the file is read back, so that the result line is in it.
    recorder.Close();
    Platform::Application::ResetQuit();

    std::ifstream moves(movesPath);
    std::stringstream recorded;
    recorded << moves.rdbuf();
    EXPECT_EQ(recorded.str(), "e2e4\nresult: Draw by agreement.\n");
    std::ostringstream dump;
    Kestrix::WriteVisibleTexts(dump);
    EXPECT_NE(dump.str().find("WinText: Draw by agreement.\n"), std::string::npos) << dump.str();
}

TEST(DrawClaim, TheThirdStandingOrTheHundredthHalfMove) {
    Engine::Board board("4k1n1/8/8/8/8/8/8/4K1N1 w - - 0 1");
    const auto play = [&board](const char* text) {
        for (const auto& move : board.GenerateAllMoves())
            if (move.ToString() == text && board.DoMove(move))
                return;
        FAIL() << "no move " << text;
    };
    // Seven half-moves bring the start position back only once, for its second standing; the
    // eighth, played after the loop, makes the third. Each position on the way is checked before
    // the next move is made.
    for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"}) {
        EXPECT_EQ(Kestrix::ClaimableDraw(board), nullptr) << "before " << move;
        play(move);
    }
    play("f6g8");
    EXPECT_STREQ(Kestrix::ClaimableDraw(board), Kestrix::kThreefoldRepetitionText);
    // Both hold: the repetition is named.
    board.SetFiftyMove(100);
    EXPECT_STREQ(Kestrix::ClaimableDraw(board), Kestrix::kThreefoldRepetitionText);

    // Nothing has been repeated on this board, so only the half-move count can allow a claim: 99
    // is too few and 100 is enough.
    Engine::Board quiet("4k3/8/8/8/8/8/8/R3K3 w - - 99 80");
    EXPECT_EQ(Kestrix::ClaimableDraw(quiet), nullptr);
    quiet.SetFiftyMove(100);
    EXPECT_STREQ(Kestrix::ClaimableDraw(quiet), Kestrix::kFiftyMoveText);
}

// The computer's colour is given apart from the side on turn, so the same position has to give
// opposite answers for the two colours. In the last case White is a knight up and still accepts,
// because a lone knight cannot mate.
TEST(DrawOfferAnswer, TheComputerTakesADrawWhenItStandsWorseOrNobodyCanWin) {
    const struct {
        const char* fen;
        Engine::Color computer;
        bool accepts;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", Engine::Black, true},
        {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", Engine::White, false},
        {"4k3/8/8/8/8/8/8/Q3K3 b - - 0 1", Engine::Black, true},  // the computer on turn
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", Engine::Black, false},
        {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", Engine::White, true},  // no mate for either side
    };
    for (const auto& c : cases) {
        Engine::Board board(c.fen);
        // The search works on the caller's board, so its text is taken before and compared after,
        // to show that each tried move was taken back.
        const std::string before = board.ToString();
        Engine::SearchInfo info;
        info.DepthLimit = 2;
        EXPECT_EQ(Kestrix::ComputerTakesDraw(board, info, c.computer), c.accepts) << c.fen;
        EXPECT_EQ(board.ToString(), before) << "the board is left as it was";
    }
}

// Tenths are rounded, not cut: 12349 ms gives 12.3 and 950 ms gives 1.0. With an empty move text
// its separator goes too, so no gap is left before the time.
TEST(ThinkingLine, DepthOfLimitBestMoveAndSecondsToTheTenth) {
    const struct {
        int depth, limit;
        std::int64_t ms;
        const char* move;
        const char* line;
    } cases[] = {
        {5, 7, 2100, "Nf3", "Depth 5 of 7 \xC2\xB7 Nf3 \xC2\xB7 2.1 s"},
        {1, 7, 0, "e4", "Depth 1 of 7 \xC2\xB7 e4 \xC2\xB7 0.0 s"},
        {6, 7, 12349, "O-O", "Depth 6 of 7 \xC2\xB7 O-O \xC2\xB7 12.3 s"},
        {3, 3, 950, "", "Depth 3 of 3 \xC2\xB7 1.0 s"},
    };
    for (const auto& c : cases) {
        Kestrix::SearchProgressRecord record;
        record.depth = c.depth;
        record.depthLimit = c.limit;
        record.elapsedMilliseconds = c.ms;
        EXPECT_EQ(Kestrix::ThinkingLineText(record, c.move), c.line);
    }
}

// A search that reports its first two depths and then waits for the test, so the line is seen
// while the computer still thinks; then the report line replaces it.
TEST_F(GameOffersScene, TheSearchLineShowsTheThinkingUntilTheMoveIsPlayed) {
    // The computer plays Black at depth 3, which is where the "of 3" in the expected line comes
    // from.
    Load("PvsP", Sides("Human", "Bot", 1, 3));
    auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(Match().Players()[1].get());
    ASSERT_NE(bot, nullptr);
    // Both are shared between the search's thread and the test's thread, hence atomic. The search
    // captures them by reference, so it must have finished before this test returns.
    std::atomic<int> reported{0};
    std::atomic<bool> release{false};
    bot->SetSearch([&](Engine::Board& board, Engine::SearchInfo& info, std::string& report) {
        // Keeps the callback already set, because replacing it outright would cut the line off
        // from its progress records. It is called before the count goes up, so the second depth
        // has been passed on by the time the test sees 2.
        const auto forward = info.OnIteration;
        info.OnIteration = [&, forward](const Engine::SearchIteration& iteration) {
            if (forward)
                forward(iteration);
            // Equals 2 exactly once, so the search halts after its second depth and passes freely
            // after the third. Watching Stopped as well lets a cancelled search leave the loop
            // without the release.
            if (++reported == 2)
                while (!release && !info.Stopped)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        return Engine::FindComputerMove(board, info, report);
    });
    Move("e2", "e4");
    // No frames run here; the search advances on its own thread, started during the frames that
    // Move ran.
    while (reported < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    backend->RunFrames(3);
    const std::string thinking = TextOf("SearchInfoText");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(thinking.rfind("Depth 2 of 3 \xC2\xB7 ", 0), 0u) << thinking;
    EXPECT_NE(thinking.find(" s"), std::string::npos) << thinking;
    // Has to come before the wait for the second move, which would otherwise never be played.
    release = true;
    ASSERT_TRUE(
        RunUntilWorkersDone(*backend, [] { return Match().Board().History().size() == 2; }));
    backend->RunFrames(2);
    EXPECT_EQ(TextOf("SearchInfoText"), bot->LastSearchResult());
    // The report writes "Depth: 3" with a colon, which tells it apart from the thinking line it
    // replaces.
    EXPECT_EQ(TextOf("SearchInfoText").rfind("Depth: 3 ", 0), 0u);
}

}  // namespace
}  // namespace GameTest
