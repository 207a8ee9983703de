// A timed game in the plain scene: the clock of the side on turn runs on game time, the increment
// comes after each move, an undo gives back the clocks of the position it returns to, the clocks
// stand still under a question, a clock that runs out ends the game, and the record and the saved
// game keep the clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/ComputerMove.h"
#include "engine/FenWriter.h"
#include "engine/Pgn.h"
#include "match/ComputerPlayer.h"
#include "match/MatchClock.h"
#include "match/SavedGame.h"
#include "match/TimeControl.h"
#include "match/TimeForfeit.h"
#include "match/TimedSearch.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/record/GameRecord.h"

namespace GameTest {
namespace {

using Engine::Black;
using Engine::White;

class ClockScene : public GameScene {
  protected:
    void LoadTimed(const std::string& timeControl, MatchSetup setup = {}) {
        Platform::PlayerPrefs::SetString("TimeControl", timeControl);
        Platform::PlayerPrefs::SetString("undomade", "pvsp");
        Load("PvsP", setup);
    }
    Kestrix::MatchClock& Clocks() { return On<Kestrix::MatchClock>("MatchClock", "component"); }
    double Left(Engine::Color side) { return Clocks().Clock()->Left(side); }
    // Runs frames for `seconds` of game time.
    void Wait(double seconds) {
        const double until = Platform::Time::GameTime() + seconds;
        while (Platform::Time::GameTime() < until)
            backend->RunFrames(1);
    }
    void PressButton(const char* name) {
        On<Platform::Button>(name, "component").Click();
        backend->RunFrames(3);
    }
    static constexpr double kFrame = 1.0 / 60.0;
};

TEST_F(ClockScene, ASideThatNeverMovesLosesOnTimeAfterItsMinute) {
    LoadTimed("60+0");
    ASSERT_NE(Clocks().Clock(), nullptr);
    EXPECT_TRUE(Visible("WhiteClock") && Visible("BlackClock"));
    EXPECT_EQ(TextOf("WhiteClock"), "0:59") << "the first frames are White's";
    EXPECT_EQ(TextOf("BlackClock"), "1:00");
    const double start = Platform::Time::GameTime();
    Wait(50.0);
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_EQ(TextOf("BlackClock"), "1:00") << "only the clock of the side on turn runs";
    EXPECT_TRUE(RunUntilWorkersDone(
        *backend, [this] { return Controller().IsOver(); }, 1200));
    EXPECT_NEAR(Platform::Time::GameTime() - start, 60.0, 0.2);
    EXPECT_EQ(Controller().ResultText(), "White's time is up. Black wins.");
    EXPECT_EQ(TextOf("WhiteClock"), "0:00.0");
    const auto game = Engine::ReadPgn(On<Kestrix::GameRecord>("GameRecord", "component").Pgn());
    EXPECT_EQ(game.result, "0-1");
    EXPECT_EQ(game.Tag("Termination"), "time forfeit");
    EXPECT_EQ(game.Tag("TimeControl"), "60+0");
    EXPECT_FALSE(Kestrix::SavedGameFile::Load()) << "a game lost on time is not offered again";
}

TEST_F(ClockScene, TheIncrementComesAfterEachMoveAndAnUndoGivesTheClocksBack) {
    LoadTimed("180+2");
    Wait(5.0);
    Move("e2", "e4");
    const double whiteAfter = Left(White);
    EXPECT_NEAR(whiteAfter, 180.0 - 5.0 + 2.0, 0.2);
    EXPECT_EQ(TextOf("WhiteClock"), Kestrix::ClockText(whiteAfter));
    Wait(3.0);
    Move("e7", "e5");
    EXPECT_NEAR(Left(Black), 180.0 - 3.0 + 2.0, 0.2);
    // White's clock stood while Black thought; it runs again for the frames after Black's move.
    EXPECT_NEAR(Left(White), whiteAfter, 4 * kFrame);
    // The clock after each move in the record, which still replays.
    const auto game = Engine::ReadPgn(On<Kestrix::GameRecord>("GameRecord", "component").Pgn());
    EXPECT_EQ(game.moves, (std::vector<std::string>{"e4", "e5"}));
    const std::string clockAfterE4 = "e4 {[%clk " + Kestrix::PgnClockText(whiteAfter) + "]}";
    EXPECT_NE(On<Kestrix::GameRecord>("GameRecord", "component").Pgn().find(clockAfterE4),
              std::string::npos);

    Wait(4.0);
    PressButton("backButton");  // Black's e5 is taken back: Black's clock as it was after e4
    EXPECT_EQ(Controller().Board().OnTurn(), Black);
    EXPECT_DOUBLE_EQ(Left(White), whiteAfter);
    EXPECT_EQ(Clocks().Clock()->MoverReadings().size(), 1u);
    EXPECT_NEAR(Left(Black), 180.0, 0.1);
}

TEST_F(ClockScene, TheClocksStandStillWhileTheLeaveQuestionShows) {
    LoadTimed("60+0");
    Wait(2.0);
    const double before = Left(White);
    PressButton("LeaveGameButton");
    Wait(90.0);
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_NEAR(Left(White), before, 0.1);
    PressButton("LeaveNo");
    Wait(1.0);
    EXPECT_NEAR(Left(White), before - 1.0, 0.1);
}

TEST_F(ClockScene, AGameKilledMidThinkResumesWithBothClocksAsTheyStood) {
    LoadTimed("180+2");
    Move("e2", "e4");
    Wait(2.5);
    Move("e7", "e5");
    Wait(7.3);
    const double white = Left(White), black = Left(Black);
    // What a killed game leaves is what is on the disk at that moment; nothing orderly after.
    const auto saved = Kestrix::SavedGameFile::Load();
    ASSERT_TRUE(saved);
    Kestrix::ResumeRequest::Set(*saved);
    Platform::PlayerPrefs::SetString("TimeControl", "");  // another game chose no clocks since
    Load("PvsP");
    ASSERT_NE(Clocks().Clock(), nullptr);
    EXPECT_EQ(Clocks().Clock()->Control().StoredForm(), "180+2");
    EXPECT_NEAR(Left(White), white, 0.1);
    EXPECT_NEAR(Left(Black), black, 0.1);
    EXPECT_EQ(Clocks().Clock()->MoverReadings().size(), 2u);
    // A record of the standing clocks that does not add up (torn by a crash) or belongs to
    // another number of moves is passed over: the clocks of the last move count.
    for (const char* record : {"2 1000 1000 12345\n", "3 1000 1000 71757\n", "garbage"}) {
        std::ofstream(Platform::Application::DataDir() + "/saved-game-clocks.txt") << record;
        const auto reread = Kestrix::SavedGameFile::Load();
        ASSERT_TRUE(reread);
        EXPECT_DOUBLE_EQ(reread->clocks.white, saved->clocks.afterMoves[0]) << record;
    }
    // And the record of the resumed game still has the clock after every move.
    Move("g1", "f3");
    const std::string pgn = On<Kestrix::GameRecord>("GameRecord", "component").Pgn();
    const auto replayed = Engine::ReplayPgn(Engine::ReadPgn(pgn));
    EXPECT_EQ(Engine::WriteFen(*replayed), Engine::WriteFen(Controller().Board()));
    EXPECT_NE(pgn.find("e5 {[%clk 0:02:59]} 2. Nf3 {[%clk"), std::string::npos) << pgn;
}

TEST_F(ClockScene, AComputersThinkCountsAgainstItsClockAndRunningOutEndsTheGameBeforeItsMove) {
    LoadTimed("180+2", Sides("Human", "Computer", 1, 2));
    Move("e2", "e4");
    ASSERT_TRUE(
        RunUntilWorkersDone(*backend, [this] { return Clocks().Clock()->MovesPlayed() == 2; }));
    // Its think took far less than the two seconds it got back.
    EXPECT_GT(Left(Black), 181.0);
    EXPECT_LE(Left(Black), 182.0);

    // A computer whose search outlasts its clock: the game ends on time, its move is not played.
    LoadTimed("1+0", Sides("Human", "Computer", 1, 2));
    auto* computer = dynamic_cast<Kestrix::ComputerPlayer*>(Controller().Players()[1].get());
    ASSERT_NE(computer, nullptr);
    computer->SetSearch([](Engine::Board& board, Engine::SearchInfo& info, std::string& report) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        return Engine::FindComputerMove(board, info, report);
    });
    Move("e2", "e4");
    ASSERT_TRUE(RunUntilWorkersDone(*backend, [this] { return Controller().IsOver(); }));
    EXPECT_EQ(Controller().ResultText(), "Black's time is up. White wins.");
    EXPECT_EQ(Controller().Board().History().size(), 1u);
    EXPECT_EQ(Engine::ReadPgn(On<Kestrix::GameRecord>("GameRecord", "component").Pgn()).result,
              "1-0");
}

TEST_F(ClockScene, WithoutATimeControlThereAreNoClocks) {
    LoadTimed("");
    EXPECT_EQ(Clocks().Clock(), nullptr);
    EXPECT_FALSE(Visible("WhiteClock") || Visible("BlackClock"));
    Wait(120.0);
    EXPECT_FALSE(Controller().IsOver());
    const std::string pgn = On<Kestrix::GameRecord>("GameRecord", "component").Pgn();
    EXPECT_EQ(pgn.find("TimeControl"), std::string::npos);
}

TEST(TimeForfeit, TheFlaggedSideLosesUnlessTheOtherCannotMate) {
    const struct {
        const char* fen;
        Engine::Color flagged;
        const char* text;
        const char* result;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", Black, "Black's time is up. White wins.", "1-0"},
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", White, "Draw: White's time is up and Black cannot mate.",
         "1/2-1/2"},
        {"4k3/8/8/8/8/8/8/4KN2 b - - 0 1", Black, "Draw: Black's time is up and White cannot mate.",
         "1/2-1/2"},
        {"4k3/8/8/8/8/8/8/3NKB2 b - - 0 1", Black, "Black's time is up. White wins.", "1-0"},
        {"4k3/7p/8/8/8/8/8/4K3 w - - 0 1", White, "White's time is up. Black wins.", "0-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        const Engine::Board board{std::string_view(c.fen)};
        const Kestrix::TimeForfeit end = Kestrix::TimeForfeitOf(board, c.flagged);
        EXPECT_EQ(end.text, c.text);
        EXPECT_EQ(end.outcome.result, c.result);
        EXPECT_EQ(end.outcome.termination, "time forfeit");
    }
}

TEST(TimedSearch, AComputerOnAClockStopsDeepeningWhenItsShareIsSpent) {
    const auto legal = [](Engine::Board& board, const Engine::Move& move) {
        for (const Engine::Move& candidate : board.GenerateAllMoves())
            if (candidate.ToString() == move.ToString() && board.DoMove(candidate)) {
                board.UndoMove();
                return true;
            }
        return false;
    };
    const Kestrix::SearchFunction find = Engine::FindComputerMove;
    // A share already spent: the first iteration alone, and its report.
    {
        Engine::Board board{std::string_view(Kestrix::kStartFen)};
        Engine::SearchInfo info;
        info.DepthLimit = 7;
        const auto found = Kestrix::SearchWithinBudget(find, board, info, 0.0);
        EXPECT_EQ(found.depthReached, 1);
        EXPECT_EQ(found.report.rfind("Depth: 1 Score: ", 0), 0u) << found.report;
        EXPECT_TRUE(legal(board, found.move));
    }
    // A depth no search reaches in a lifetime ends at its deadline with a finished iteration's
    // move.
    {
        Engine::Board board{
            std::string_view("r1b2rk1/2pqb1pp/p1n1p3/1p1pP3/4n3/1BP5/PP3PPP/RNBQR1K1 w - - 0 1")};
        Engine::SearchInfo info;
        info.DepthLimit = 40;
        const auto found = Kestrix::SearchWithinBudget(find, board, info, 0.3);
        EXPECT_GE(found.depthReached, 1);
        EXPECT_LT(found.depthReached, 40);
        EXPECT_TRUE(legal(board, found.move));
        EXPECT_FALSE(found.report.empty());
    }
    // A share that is never reached: the search and its report as without a clock.
    {
        Engine::Board timed{std::string_view(Kestrix::kStartFen)};
        Engine::Board plain{std::string_view(Kestrix::kStartFen)};
        Engine::SearchInfo timedInfo, plainInfo;
        timedInfo.DepthLimit = plainInfo.DepthLimit = 3;
        const auto found = Kestrix::SearchWithinBudget(find, timed, timedInfo, 1.0e6);
        std::string report;
        const Engine::Move move = Engine::FindComputerMove(plain, plainInfo, report);
        EXPECT_EQ(found.move.ToString(), move.ToString());
        EXPECT_EQ(found.depthReached, 3);
        EXPECT_EQ(timedInfo.NodesVisited, plainInfo.NodesVisited);
        EXPECT_EQ(found.report.substr(0, found.report.find(" nodes")),
                  report.substr(0, report.find(" nodes")));
    }
}

TEST(TimedSearch, TheShareIsAPartOfTheClockAndTheIncrementButNeverMoreThanHalf) {
    const struct {
        double left;
        int increment;
        double share;
    } cases[] = {{60.0, 0, 2.4}, {180.0, 2, 8.8}, {1.0, 2, 0.5}, {0.0, 5, 0.0}, {1800.0, 0, 72.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Kestrix::ThinkShareSeconds(c.left, c.increment), c.share, 1e-9) << c.left;
}

TEST(TimeControlText, StoredFormsLabelsAndClockFaces) {
    EXPECT_EQ(Kestrix::TimeControlLabels(),
              (std::vector<std::string>{"None", "1+0", "3+2", "5+0", "10+5", "15+10", "30+0"}));
    EXPECT_EQ(Kestrix::TimeControlOfOption(2)->StoredForm(), "180+2");
    EXPECT_EQ(Kestrix::OptionOfTimeControl(Kestrix::TimeControl::Parse("600+5")), 4);
    EXPECT_EQ(Kestrix::OptionOfTimeControl(Kestrix::TimeControl::Parse("7+0")), 0);
    for (const char* refused : {"", "60", "+0", "0+0", "60+-1", "60+0 ", "x+1", "36001+0"})
        EXPECT_FALSE(Kestrix::TimeControl::Parse(refused)) << refused;
    const struct {
        double seconds;
        const char* face;
        const char* pgn;
    } clocks[] = {{300.0, "5:00", "0:05:00"},  {299.95, "4:59", "0:04:59"},
                  {10.0, "0:10", "0:00:10"},   {9.99, "0:09.9", "0:00:09"},
                  {0.04, "0:00.0", "0:00:00"}, {3723.0, "1:02:03", "1:02:03"},
                  {-1.0, "0:00.0", "0:00:00"}};
    for (const auto& c : clocks) {
        EXPECT_EQ(Kestrix::ClockText(c.seconds), c.face) << c.seconds;
        EXPECT_EQ(Kestrix::PgnClockText(c.seconds), c.pgn) << c.seconds;
    }
}

}  // namespace
}  // namespace GameTest
