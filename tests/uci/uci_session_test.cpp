/*
 * Checks the UCI session and its helpers inside the test process, without a child engine. Lines go
 * in through HandleLine or Run, the search answers beside the caller, and the output is collected
 * in a Transcript or a string stream. A test therefore waits for the search, or for an expected
 * line, before it judges the output. GameMove asks the game's own search directly and supplies the
 * answer that a fixed-depth session has to give. The tests of UciGoParameters and UciFormat call
 * the parsing, time budget and score functions with no session at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/uci/UciFormat.h"
#include "app/uci/UciGoParameters.h"
#include "app/uci/UciPosition.h"
#include "app/uci/UciSession.h"
#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/Constants.h"
#include "engine/SearchInfo.h"
#include "tests/uci/uci_transcript.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;
using Engine::Constants;
using Kestrix::Uci::UciSession;
using UciTestSupport::Transcript;

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

// Keeps the order of the lines, so the last element is the latest report with that prefix.
std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return StartsWith(line, prefix); });
    return found;
}

// The game's own choice in a position, for comparison with the engine's answer.
std::string GameMove(const std::vector<std::string>& positionWords, int depth,
                     std::int64_t* nodes = nullptr) {
    // The board is built from the same words as the session's position command, but the search is
    // called with no session around it, which makes the result an independent yardstick.
    auto board = Kestrix::Uci::BuildPosition(positionWords).Board;
    Engine::SearchInfo info;
    info.DepthLimit = depth;
    std::string report;
    const Engine::Move move = Engine::FindComputerMove(*board, info, report);
    if (nodes != nullptr) {
        *nodes = info.NodesVisited;
    }
    // "0000" is how the protocol writes the absence of a move, so the result can be put after
    // "bestmove " as it stands.
    return move.IsNone() ? "0000" : move.ToString();
}

// The whole transcript is compared, so an added option, a changed default or another order of
// lines fails here.
TEST(UciSession, HandshakeAndReadiness) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine("uci");
    session.HandleLine("isready");
    EXPECT_EQ(transcript.Lines(),
              (std::vector<std::string>{"id name Kestrix", "id author the Kestrix developers",
                                        "option name Hash type spin default 64 min 1 max 1024",
                                        "option name Move Overhead type spin default 30 min 0 "
                                        "max 5000",
                                        "option name Engine type combo default game var game "
                                        "var analysis",
                                        "uciok", "readyok"}));
    // False is the signal to stop reading; lines that are merely wrong return true, as the test of
    // bad input checks.
    EXPECT_FALSE(session.HandleLine("quit"));
}

TEST(UciSession, FixedDepthIsTheGamesSearch) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine("position startpos moves e2e4 c7c5 g1f3");
    session.HandleLine("go depth 4");
    session.WaitForSearch();
    const std::vector<std::string> lines = transcript.Lines();

    std::int64_t nodes = 0;
    // The node count is taken along with the move: two different searches can easily agree on a
    // move, but hardly on the number of nodes as well.
    const std::string expected = GameMove({"startpos", "moves", "e2e4", "c7c5", "g1f3"}, 4, &nodes);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "bestmove " + expected);
    const std::vector<std::string> infos = Matching(lines, "info depth ");
    // One report per finished depth, so index depth - 1 below belongs to that depth.
    ASSERT_EQ(infos.size(), 4u);
    for (int depth = 1; depth <= 4; ++depth) {
        EXPECT_TRUE(
            StartsWith(infos[depth - 1], "info depth " + std::to_string(depth) + " score cp "))
            << infos[depth - 1];
    }
    // The words on both sides make the number match as a whole; 40 nodes would not be found in
    // "nodes 401 time".
    EXPECT_NE(infos.back().find(" nodes " + std::to_string(nodes) + " time "), std::string::npos)
        << infos.back();
    EXPECT_NE(infos.back().find(" pv " + expected), std::string::npos) << infos.back();
}

// Sends a table of faulty lines to one session. Each has to give a single "info string" answer,
// keep the session going and leave the position as it was. The rows share the session, so an
// option set by one row still holds in the next.
TEST(UciSession, BadInputIsAnsweredAndIgnored) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    // A position other than the start, so that the search after the table can show whether a
    // refused line replaced or reset it.
    session.HandleLine("position startpos moves e2e4");
    const struct {
        const char* line;
        const char* answer;  // expected part of the "info string" answer
    } cases[] = {
        {"xyzzy", "unknown command: xyzzy"},
        {"go depth", "missing value after depth"},
        {"go depth two", "bad number 'two'"},
        {"go sideways 3", "unknown parameter sideways"},
        {"position", "expected startpos or fen"},
        {"position somewhere", "expected startpos or fen"},
        {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "Position not playable"},
        {"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
         "refused FEN 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1'"},
        // The lenient board reader alone would take these for other positions.
        {"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
         "the side to move \"x\" is neither w nor b; position unchanged"},
        {"position fen 4k3/8/8/8/8/8/PPPPPPPPP/4K3 w - - 0 1",
         "rank 2 of the placement describes 9 squares instead of 8; position unchanged"},
        {"position fen 4k3/8/8/8/8/8/8/4K3 w Kz - 0 1", "the castling field \"Kz\" holds 'z'"},
        {"position fen 4k3/8/8/8/8/8/8/4K3 w - - 0", "has 5 fields instead of 6"},
        // Control characters of the input are never echoed as they are.
        {"xy\x1b[2Jzz\x07", "unknown command: xy\\x1B[2Jzz\\x07"},
        {"position fen 4k3/8/8/8/8/8/8/3K\x01 w - - 0 1", "refused FEN '4k3/8/8/8/8/8/8/3K\\x01 w"},
        {"setoption name Co\x1bour value red", "unknown option 'Co\\x1Bour'; ignored"},
        {"setoption name Hash value lots", "Hash needs a whole number of megabytes, not 'lots'"},
        {"setoption value 3", "expected setoption name"},
        {"go depth 3\x1b[1m", "bad number '3\\x1B[1m' after depth"},
        {"setoption name Hash value 0", "Hash 0 is out of range; 1 is used"},
        {"setoption name hash value 99999999999999999999999", "out of range; 1024 is used"},
        {"setoption name Move Overhead value soon",
         "Move Overhead needs a whole number of milliseconds, not 'soon'; it stays 30"},
        {"setoption name move overhead value -3", "Move Overhead -3 is out of range; 0 is used"},
        {"setoption name Move Overhead value 9000", "Move Overhead 9000 is out of range; 5000"},
    };
    for (const auto& c : cases) {
        // Taken before the line is sent: the size afterwards must be one more, which rules out
        // both silence and a second message.
        const std::size_t before = transcript.Size();
        EXPECT_TRUE(session.HandleLine(c.line));
        const std::vector<std::string> lines = transcript.Lines();
        // Stops the test when no answer came, as the last line would then be the answer to the row
        // before.
        ASSERT_EQ(lines.size(), before + 1) << c.line;
        EXPECT_TRUE(StartsWith(lines.back(), "info string ")) << lines.back();
        // Only a part of the text is looked for, so a row can name the telling words and leave the
        // rest of the message open.
        EXPECT_NE(lines.back().find(c.answer), std::string::npos) << lines.back();
    }
    // The last good position (after 1 e4) is still the one searched.
    session.HandleLine("go depth 2");
    session.WaitForSearch();
    // The rows have also set Hash and Move Overhead to the nearest allowed values by now; a search
    // to a fixed depth must give the game's move regardless.
    EXPECT_EQ(transcript.Lines().back(), "bestmove " + GameMove({"startpos", "moves", "e2e4"}, 2));
    session.HandleLine("isready");
    EXPECT_EQ(transcript.Lines().back(), "readyok");
}

// Takes an endless search through readiness and stop. It must answer isready while it runs, hold
// back its move until stop, and then play the move it last reported.
TEST(UciSession, InfiniteSearchAnswersReadinessAndStops) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine(
        "position fen r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1");
    session.HandleLine("go infinite");
    // Without a finished depth 2 there would be no proof that isready was handled during the
    // search.
    ASSERT_GE(transcript.WaitForPrefix("info depth 2 "), 0);
    session.HandleLine("isready");
    const int ready = transcript.WaitForPrefix("readyok");
    ASSERT_GE(ready, 0);
    // Judged on a snapshot from before stop is sent, so any bestmove in it came too early.
    EXPECT_TRUE(Matching(transcript.Lines(), "bestmove").empty()) << "answered before stop";
    session.HandleLine("stop");
    session.WaitForSearch();
    const std::vector<std::string> lines = transcript.Lines();
    ASSERT_TRUE(StartsWith(lines.back(), "bestmove ")) << lines.back();
    // The answer is the line of the last finished iteration.
    const std::vector<std::string> infos = Matching(lines, "info depth ");
    ASSERT_FALSE(infos.empty());
    // The 4 skips " pv " itself, leaving the moves of the line.
    const std::string lastPv = infos.back().substr(infos.back().find(" pv ") + 4);
    // Compares the first move alone: "e2e4 e7e5" is cut to "e2e4". With a single move there is no
    // space to find, and substr then returns the whole text.
    EXPECT_EQ(lines.back().substr(9), lastPv.substr(0, lastPv.find(' ')));
}

// The position has Black to move, so btime and binc are the clock that counts, and "go btime 300
// movestogo 5" is complete without wtime. In the last command the 30 milliseconds have to end a
// search that depth 30 alone would keep going.
TEST(UciSession, TimedSearchesAnswerWithoutStop) {
    for (const char* go : {"go movetime 50", "go wtime 2000 btime 2000 winc 10 binc 10",
                           "go btime 300 movestogo 5", "go depth 30 movetime 30"}) {
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine("position startpos moves d2d4");
        session.HandleLine(go);
        session.WaitForSearch();
        const std::vector<std::string> lines = transcript.Lines();
        ASSERT_FALSE(lines.empty()) << go;
        EXPECT_TRUE(StartsWith(lines.back(), "bestmove ")) << go;
        EXPECT_NE(lines.back(), "bestmove 0000") << go;
        // However short the time, the first iteration has to be finished and reported, so that
        // there is a move to answer with.
        EXPECT_FALSE(Matching(lines, "info depth 1 ").empty()) << go;
    }
}

// Covers roots where the search has little or nothing to choose from: a repeated position, a mate
// in one, a king already mated, a stalemate, depth 0 and an expired half-move clock. The mated and
// the stalemated side both answer "0000". Depth 0 still reports depth 1 and gives a move.
TEST(UciSession, SpecialPositions) {
    const struct {
        const char* position;
        const char* go;
        const char* expectedBest;  // nullptr: any legal move
        const char* expectedInfo;
    } cases[] = {
        // The root repeats an earlier position: the game's search leaves no line, the engine moves.
        {"position startpos moves g1f3 g8f6 f3g1 f6g8 g1f3", "go depth 3", nullptr,
         "info depth 3 "},
        {"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 3", "a1a8",
         "info depth 3 score mate 1 "},
        {"position fen R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "go depth 3", "0000", nullptr},
        {"position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go movetime 20", "0000", nullptr},
        {"position startpos", "go depth 0", "d2d4", "info depth 1 score cp 30 "},
        // The half-move clock of the FEN counts: 150 quiet half-moves make every line a draw.
        {"position fen 4k3/8/8/8/8/8/8/3QK3 w - - 150 80", "go depth 4", nullptr,
         "info depth 4 score cp 0 "},
    };
    // A new session for each row, so no position or option carries over.
    for (const auto& c : cases) {
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine(c.position);
        session.HandleLine(c.go);
        session.WaitForSearch();
        const std::vector<std::string> lines = transcript.Lines();
        ASSERT_FALSE(lines.empty()) << c.position;
        ASSERT_TRUE(StartsWith(lines.back(), "bestmove ")) << c.position;
        const std::string best = lines.back().substr(9);
        if (c.expectedBest != nullptr) {
            EXPECT_EQ(best, c.expectedBest) << c.position;
        } else {
            auto board = Kestrix::Uci::BuildPosition({"startpos"}).Board;
            // Drops "position " and keeps the words after it, the form that BuildPosition takes:
            // "startpos", "moves" and so on, or "fen" and its fields.
            std::istringstream words(std::string(c.position).substr(9));
            std::vector<std::string> positionWords;
            for (std::string word; words >> word;) {
                positionWords.push_back(word);
            }
            board = Kestrix::Uci::BuildPosition(positionWords).Board;
            // These rows have no fixed move, so the answer is held to being legal on a board built
            // from the same words.
            EXPECT_FALSE(Kestrix::Uci::FindLegalMove(*board, best).IsNone()) << best;
        }
        // The mated and stalemated rows give no expected report, so their info lines are left
        // unjudged.
        if (c.expectedInfo != nullptr) {
            EXPECT_FALSE(Matching(lines, c.expectedInfo).empty()) << c.position;
        }
    }
}

// Feeds a whole conversation through Run at once, with no pause between the lines. Each of the two
// go commands must be answered once, even though the next command arrives while its search may
// still be running.
TEST(UciSession, RunReadsUntilQuitAndEverySearchAnswersOnce) {
    std::istringstream in(
        "uci\nposition startpos\ngo depth 30\nposition startpos moves e2e4\n"
        "go depth 1\nquit\nisready\n");
    std::ostringstream out;
    {
        // The scope ends the session before `out` is read, so none of its searches is still
        // writing there.
        UciSession session(out);
        session.Run(in);
    }
    std::vector<std::string> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (StartsWith(line, "bestmove ")) {
            answers.push_back(line.substr(9));
        }
    }
    // The depth-30 search is stopped by the next position and answers with a legal move; the
    // depth-1 search (whose single iteration always completes) answers as the game would, even
    // though quit stopped it; nothing after quit is read.
    ASSERT_EQ(answers.size(), 2u) << out.str();
    auto start = Kestrix::Uci::BuildPosition({"startpos"}).Board;
    // How far the first search got depends on timing, so its move is checked for being legal and
    // not against a fixed one.
    EXPECT_FALSE(Kestrix::Uci::FindLegalMove(*start, answers[0]).IsNone()) << answers[0];
    EXPECT_EQ(answers[1], GameMove({"startpos", "moves", "e2e4"}, 1));
    // The isready after quit is there for this check: an answer to it would mean that reading went
    // on.
    EXPECT_EQ(out.str().find("readyok"), std::string::npos);
}

TEST(UciSession, ACarriageReturnEndsALineAsALineFeedDoes) {
    // Covers a lone carriage return, the pair with a line feed, a lone line feed, and two carriage
    // returns in a row. The blank line that a pair or a doubled ending can produce must pass
    // without a message.
    for (const char* input : {"uci\risready\r", "uci\r\nisready\r\n", "uci\nisready",
                              "uci\r\risready\rquit\risready\r"}) {
        std::istringstream in(input);
        std::ostringstream out;
        {
            UciSession session(out);
            session.Run(in);
        }
        const std::string answers = out.str();
        // The two answers must follow each other directly, so nothing was printed for a blank line
        // between the commands.
        EXPECT_NE(answers.find("\nuciok\nreadyok\n"), std::string::npos) << answers;
        EXPECT_EQ(answers.find("unknown command"), std::string::npos) << answers;
        // Nothing after quit is read.
        EXPECT_EQ(answers.find("readyok"), answers.rfind("readyok")) << answers;
    }
}

// The first table is for the time held back from the clock, the second for what that leaves to the
// search.
TEST(UciGoParameters, TheClockKeepsTheMoveOverheadAndNeverLessThanTheAnswersOwnTime) {
    using Kestrix::Uci::ClockReserve;
    using Kestrix::Uci::MinAnswerFloorMilliseconds;
    // The expected reserve is the largest of the overhead, the measured lateness and the floor: 2
    // and 12 give 12, 100 and 12 give 100. A negative lateness does not lower it, so 0 and -4 give
    // the floor.
    const struct {
        std::int64_t overhead;
        std::int64_t lateness;
        std::int64_t reserve;
    } reserves[] = {
        {30, 0, 30},    {0, 0, MinAnswerFloorMilliseconds}, {0, -4, MinAnswerFloorMilliseconds},
        {2, 12, 12},  // answers came 12 ms late: the reserve covers that
        {100, 12, 100},
    };
    for (const auto& c : reserves) {
        EXPECT_EQ(ClockReserve(c.overhead, c.lateness), c.reserve)
            << c.overhead << " " << c.lateness;
    }

    // With 500 ms left and 30 in reserve, 470 is the most the search may use, however large the
    // increment. With 20 ms left and 30 in reserve nothing remains, and the limit becomes 1
    // instead of a negative number.
    const struct {
        std::vector<std::string> go;
        std::int64_t reserve;
        std::int64_t hardLimit;
    } budgets[] = {
        // The share is cut to what lies above the reserve...
        {{"wtime", "20", "winc", "1000"}, 5, 15},
        {{"wtime", "500", "winc", "5000"}, 30, 470},
        {{"wtime", "500", "winc", "5000"}, 100, 400},
        // ... and with the clock at or below it, the search answers with its first iteration.
        {{"wtime", "20", "winc", "1000"}, 30, 1},
        {{"wtime", "30", "winc", "5"}, 30, 1},
        // A fixed move time is the GUI's own choice.
        {{"movetime", "50"}, 30, 50},
    };
    for (const auto& c : budgets) {
        const auto parameters = Kestrix::Uci::ParseGoParameters(c.go).Parameters;
        ASSERT_TRUE(parameters);
        // The true stands for White to move, which makes wtime and winc the clock that is read.
        EXPECT_EQ(
            Kestrix::Uci::ComputeTimeBudget(*parameters, true, c.reserve).HardLimitMilliseconds,
            c.hardLimit)
            << c.go[1] << " reserve " << c.reserve;
    }
}

// The gap between the score and IsMate is the number of half-moves to the mate, rounded up to full
// moves: 1 and 2 give mate 1, 3 gives mate 2. A negative score puts the minus sign on the moves.
// In the last row the gap is greater than MaxSearchDepth, so the score is written as centipawns.
TEST(UciFormat, MateScoresInMovesAndCentipawnsOtherwise) {
    const struct {
        int score;
        const char* text;
    } cases[] = {
        {0, "cp 0"},
        {-250, "cp -250"},
        {Constants::IsMate - 1, "mate 1"},
        {Constants::IsMate - 2, "mate 1"},
        {Constants::IsMate - 3, "mate 2"},
        {-(Constants::IsMate - 2), "mate -1"},
        {-(Constants::IsMate - 4), "mate -2"},
        {Constants::IsMate - Constants::MaxSearchDepth - 1, "cp 99743"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kestrix::Uci::FormatScore(c.score), c.text) << c.score;
    }
}

TEST(UciGoParameters, ParsesLimitsAndBudgetsTheClock) {
    using Kestrix::Uci::ComputeTimeBudget;
    using Kestrix::Uci::ParseGoParameters;
    const auto parse = [](std::vector<std::string> words) {
        // Passes on the limits alone; the error text and the notes are checked on the full result
        // further down.
        return ParseGoParameters(words).Parameters;
    };
    const auto infinite = parse({"infinite"});
    ASSERT_TRUE(infinite);
    EXPECT_TRUE(Kestrix::Uci::WaitsForStop(*infinite));
    // A bare go has no limit to end it, so it waits for stop just as infinite does.
    EXPECT_TRUE(Kestrix::Uci::WaitsForStop(*parse({})));
    EXPECT_FALSE(Kestrix::Uci::WaitsForStop(*parse({"depth", "3"})));
    EXPECT_FALSE(ComputeTimeBudget(*infinite, true).HardLimitMilliseconds);

    const auto moveTime = parse({"movetime", "1500"});
    EXPECT_EQ(ComputeTimeBudget(*moveTime, true).HardLimitMilliseconds, 1500);
    // A fixed move time sets the hard limit alone, so there is no earlier point at which the
    // search would choose to end.
    EXPECT_FALSE(ComputeTimeBudget(*moveTime, true).SoftLimitMilliseconds);

    const auto clock =
        parse({"wtime", "60000", "btime", "30000", "winc", "1000", "movestogo", "20"});
    // White has 60000 ms for 20 moves, a share of 3000, plus 750 from the increment of 1000, which
    // makes 3750. Black has no increment and gets 30000 / 20 = 1500.
    EXPECT_EQ(ComputeTimeBudget(*clock, true).HardLimitMilliseconds, 60000 / 20 + 750);
    EXPECT_EQ(ComputeTimeBudget(*clock, false).HardLimitMilliseconds, 30000 / 20);
    const auto tight = parse({"wtime", "40", "winc", "5000"});
    // The increment is far larger than the clock, and the limit must still not exceed the 40 ms
    // that are left. An upper bound is enough here; the exact cut is tested with explicit reserves
    // above.
    EXPECT_LE(*ComputeTimeBudget(*tight, true).HardLimitMilliseconds, 40);

    // A missing value, a negative or fractional number and an unknown word each refuse the whole
    // command: there are no parameters, and an error says why.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"depth"},
                                                {"depth", "-1"},
                                                {"movetime", "1.5"},
                                                {"wtime"},
                                                {"sideways", "3"}}) {
        EXPECT_FALSE(ParseGoParameters(bad).Parameters);
        EXPECT_FALSE(ParseGoParameters(bad).Error.empty());
    }

    // Limits of the protocol that are not applied are noted and the rest still holds.
    const auto partly =
        ParseGoParameters({"searchmoves", "e2e4", "d2d4", "depth", "3", "nodes", "9"});
    ASSERT_TRUE(partly.Parameters);
    EXPECT_EQ(partly.Parameters->Depth, 3);
    EXPECT_EQ(partly.Parameters->Nodes, 9);
    // One note for searchmoves as a whole, not one per move listed; its moves end where the next
    // known word, depth, begins.
    EXPECT_EQ(partly.Notes.size(), 1u);
}

// No position was sent, so the session has to search the start position by itself.
TEST(UciSession, UnsupportedLimitsAreNotedAndTheSearchStillAnswers) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine("go searchmoves e2e4 depth 2");
    session.WaitForSearch();
    const std::vector<std::string> lines = transcript.Lines();
    ASSERT_FALSE(lines.empty());
    // The note comes first, ahead of any report of the search, so a GUI learns of it before the
    // answer.
    EXPECT_EQ(lines.front(),
              "info string go: searchmoves is not supported; all moves are searched");
    EXPECT_EQ(lines.back(), "bestmove " + GameMove({"startpos"}, 2));
}

}  // namespace
