// The reading side of a session never waits for a search: whatever runs, the next command is
// handled at once, and every search asked for answers exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/uci/UciGoParameters.h"
#include "app/uci/UciPosition.h"
#include "app/uci/UciSession.h"
#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/SearchInfo.h"
#include "tests/uci/uci_transcript.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;
using Kestrix::Uci::UciSession;
using UciTestSupport::Transcript;

// A complete command line. Sessions receive it as it is, and MiddlegameWords splits the same text
// for the comparison boards, so both sides see one position.
constexpr const char* Middlegame =
    "position fen r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1";

// Searching backwards from index 0 can match only at the start, so the rest of the line is not
// scanned.
bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

// Keeps the order of the lines, so back() of the result is the latest match.
std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return StartsWith(line, prefix); });
    return found;
}

// The words after "position" of Middlegame.
std::vector<std::string> MiddlegameWords() {
    std::istringstream stream(Middlegame);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    // BuildPosition takes the words after the command: "fen", then the six fields.
    words.erase(words.begin());
    return words;
}

// Runs the search directly, without a session, on a board of its own. No move becomes "0000", the
// text a session answers with, so the two can be compared as strings.
std::string GameMove(const std::vector<std::string>& positionWords, int depth) {
    auto board = Kestrix::Uci::BuildPosition(positionWords).Board;
    Engine::SearchInfo info;
    info.DepthLimit = depth;
    std::string report;
    const Engine::Move move = Engine::FindComputerMove(*board, info, report);
    return move.IsNone() ? "0000" : move.ToString();
}

// FindLegalMove gives a none move for text that is no legal move of the position, which makes the
// test a plain yes or no.
bool IsLegalIn(const std::vector<std::string>& positionWords, const std::string& move) {
    auto board = Kestrix::Uci::BuildPosition(positionWords).Board;
    return !Kestrix::Uci::FindLegalMove(*board, move).IsNone();
}

// None of these searches would end for hours on its own. Each command that follows is handled
// while it runs (a command that waited for the search would never return here), and the search
// then answers once with a legal move of its position.
TEST(UciSearchControl, CommandsDuringAnyDeepSearchAreHandledAtOnce) {
    // Each of the seven limits meets each of the five follow-ups in a session of its own, 35 in
    // all. The shortest plain time, 100000000 ms, is still more than 27 hours, and the largest is
    // the maximum of a signed 64-bit integer.
    const char* const searches[] = {
        "go depth 30",
        "go infinite",
        "go movetime 100000000",
        "go nodes 1000000000000",
        "go wtime 4000000000000000000 btime 1 winc 4000000000000000000 movestogo 1",
        "go movetime 9223372036854775807",
        "go mate 60",
    };
    const char* const followUps[] = {"stop", "position startpos moves e2e4", "ucinewgame",
                                     "go depth 1", "quit"};
    for (const char* go : searches) {
        for (const char* followUp : followUps) {
            SCOPED_TRACE(std::string(go) + " / " + followUp);
            Transcript transcript;
            UciSession session(transcript.Sink());
            session.HandleLine(Middlegame);
            session.HandleLine(go);
            // Interrupting only after a finished second iteration makes sure that the command
            // meets a running search and not one still starting.
            ASSERT_GE(transcript.WaitForPrefix("info depth 2 "), 0);
            // Taken before isready, so that only a readyok among the lines added since then
            // counts.
            const std::size_t before = transcript.Size();
            session.HandleLine("isready");
            // Answered before the call returns; the search may add info lines after it.
            const std::vector<std::string> afterReady = transcript.Lines();
            ASSERT_NE(std::find(afterReady.begin() + static_cast<std::ptrdiff_t>(before),
                                afterReady.end(), "readyok"),
                      afterReady.end());
            // The readiness probe must not end the search: no answer may be out yet.
            EXPECT_TRUE(Matching(afterReady, "bestmove ").empty());
            // HandleLine returns false for quit and true for the others, which tells a reading
            // loop whether to go on.
            EXPECT_EQ(session.HandleLine(followUp), std::string(followUp) != "quit");
            session.WaitForSearch();
            const std::vector<std::string> answers = Matching(transcript.Lines(), "bestmove ");
            // A second go first ends the running search, which answers, and then gives its own
            // answer: two lines. The other follow-ups leave only the first.
            const bool searchedAgain = std::string(followUp) == "go depth 1";
            ASSERT_EQ(answers.size(), searchedAgain ? 2u : 1u);
            // Checked in the position in which the search started, even when the follow-up has set
            // another one. Which legal move it is depends on when the search was stopped, so none
            // is fixed.
            EXPECT_TRUE(IsLegalIn(MiddlegameWords(), answers[0].substr(9))) << answers[0];
            if (searchedAgain) {
                // A depth-1 search does not depend on timing, so its move can be compared exactly.
                EXPECT_EQ(answers[1], "bestmove " + GameMove(MiddlegameWords(), 1));
            }
        }
    }
}

TEST(UciSearchControl, EndOfInputStopsTheSearch) {
    for (const char* go : {"go depth 30", "go infinite", "go movetime 100000000"}) {
        SCOPED_TRACE(go);
        // The input simply ends after the go line, without stop or quit.
        std::istringstream in(std::string(Middlegame) + "\n" + go + "\n");
        std::ostringstream out;
        {
            // The session is destroyed before the text is read, so an answer written during its
            // teardown is counted too and nothing writes to the stream meanwhile.
            UciSession session(out);
            session.Run(in);
        }
        const std::string text = out.str();
        const std::size_t answer = text.find("bestmove ");
        ASSERT_NE(answer, std::string::npos) << text;
        // A second search of the text from just behind the first answer finds any duplicate.
        EXPECT_EQ(text.find("bestmove ", answer + 1), std::string::npos) << text;
    }
}

// "go nodes" ends on its own after about that many nodes; the answer is the line of the last
// iteration finished within them, the same on every run.
TEST(UciSearchControl, NodeLimitEndsTheSearch) {
    constexpr std::int64_t limit = 40'000;
    std::vector<std::string> first;
    // Each run gets a fresh session, so nothing learned in the first can steer the second.
    for (int run = 0; run < 2; ++run) {
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine(Middlegame);
        session.HandleLine("go nodes " + std::to_string(limit));
        session.WaitForSearch();
        const std::vector<std::string> lines = transcript.Lines();
        const std::vector<std::string> infos = Matching(lines, "info depth ");
        ASSERT_GE(infos.size(), 2u);
        // Starts at the second line: the first iteration is not held to the limit here.
        for (std::size_t i = 1; i < infos.size(); ++i) {
            // " nodes " has 7 characters, so the number begins right behind it; stoll stops at the
            // space that follows.
            const std::size_t at = infos[i].find(" nodes ") + 7;
            EXPECT_LE(std::stoll(infos[i].substr(at)), limit) << infos[i];
        }
        // For a line ending in " pv e2e4 e7e5" this leaves "e2e4 e7e5", whose first word must be
        // the answer. With a single move there is no space to find and the whole rest is taken.
        const std::string lastPv = infos.back().substr(infos.back().find(" pv ") + 4);
        EXPECT_EQ(lines.back(), "bestmove " + lastPv.substr(0, lastPv.find(' ')));
        if (run == 0) {
            first = lines;
        } else {
            // The info lines hold elapsed times and so may differ between runs; only their number
            // and the final answer are compared.
            EXPECT_EQ(Matching(lines, "info depth ").size(), Matching(first, "info depth ").size());
            EXPECT_EQ(lines.back(), first.back());
        }
    }
}

// "go mate N" searches 2N plies and answers on its own.
TEST(UciSearchControl, MateSearchesTwiceTheMovesInPlies) {
    // Mate in 1 gives 2 plies and mate in 2 gives 4. In the last case mate 3 would allow 6, but
    // the smaller depth 2 wins. A null best means that any answer will do.
    const struct {
        const char* position;
        const char* go;
        int depth;
        const char* best;
    } cases[] = {
        {"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go mate 1", 2, "a1a8"},
        {"position startpos", "go mate 2", 4, nullptr},
        {"position startpos", "go mate 3 depth 2", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.go);
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine(c.position);
        session.HandleLine(c.go);
        session.WaitForSearch();
        const std::vector<std::string> lines = transcript.Lines();
        const std::vector<std::string> infos = Matching(lines, "info depth ");
        // One info line per iteration, so their number is the depth reached. In the first case
        // a1a8 mates at once, yet both iterations are expected.
        ASSERT_EQ(infos.size(), static_cast<std::size_t>(c.depth));
        EXPECT_TRUE(StartsWith(infos.back(), "info depth " + std::to_string(c.depth) + " "));
        ASSERT_TRUE(StartsWith(lines.back(), "bestmove "));
        if (c.best != nullptr) {
            EXPECT_EQ(lines.back(), std::string("bestmove ") + c.best);
        }
    }
    Transcript transcript;
    UciSession session(transcript.Sink());
    // Refused while the line is handled; no search starts, so there is none to wait for.
    session.HandleLine("go mate 0");
    EXPECT_NE(transcript.Lines().back().find("go: mate needs a number of moves of at least 1"),
              std::string::npos);
}

TEST(UciSearchControl, AbsurdTimesAreClampedWithoutOverflow) {
    using Kestrix::Uci::ComputeTimeBudget;
    using Kestrix::Uci::MaxMilliseconds;
    using Kestrix::Uci::ParseGoParameters;
    const std::string huge = "9223372036854775807";
    // All four clock values are above the cap while movestogo 1 is valid, hence four notes. The
    // values are replaced by the cap, not refused, so parameters still come back.
    const auto parsed = ParseGoParameters({"wtime", "4000000000000000000", "btime", huge, "winc",
                                           "4000000000000000000", "binc", huge, "movestogo", "1"});
    ASSERT_TRUE(parsed.Parameters);
    EXPECT_EQ(parsed.Notes.size(), 4u);
    EXPECT_EQ(parsed.Notes.front(),
              "go: wtime 4000000000000000000 is out of range; 1000000000 is used");
    // With one move to go the share is the whole clock and part of the increment comes on top, so
    // the sum could pass the cap that each value keeps by itself. The budget has to be held to it
    // again.
    for (const bool white : {true, false}) {
        const auto budget = ComputeTimeBudget(*parsed.Parameters, white);
        ASSERT_TRUE(budget.HardLimitMilliseconds);
        EXPECT_GT(*budget.HardLimitMilliseconds, 0);
        EXPECT_LE(*budget.HardLimitMilliseconds, MaxMilliseconds);
    }
    // More digits than 64 bits can hold must count as too large, not as a malformed number.
    const auto moveTime = ParseGoParameters({"movetime", "99999999999999999999999"});
    ASSERT_TRUE(moveTime.Parameters);
    EXPECT_EQ(ComputeTimeBudget(*moveTime.Parameters, true).HardLimitMilliseconds, MaxMilliseconds);
    const auto negative = ParseGoParameters({"wtime", "-99999999999999999999999", "winc", "-5"});
    ASSERT_TRUE(negative.Parameters);
    // A clock below zero still gives a limit of 1 ms: a limit of none would let the search run on,
    // and the engine has to answer.
    EXPECT_EQ(ComputeTimeBudget(*negative.Parameters, true).HardLimitMilliseconds, 1);

    // Parameters made by hand, past what the parser lets through, are just as safe.
    Kestrix::Uci::GoParameters extreme;
    extreme.WhiteTime = std::numeric_limits<std::int64_t>::max();
    extreme.WhiteIncrement = std::numeric_limits<std::int64_t>::max();
    // With both times at the 64-bit maximum a plain sum would overflow, and a plain division by
    // zero moves would fail; the budget has to withstand both.
    extreme.MovesToGo = 0;
    EXPECT_LE(*ComputeTimeBudget(extreme, true).HardLimitMilliseconds, MaxMilliseconds);
    // The clock fields stay set, so this also shows that a fixed move time goes before them.
    extreme.MoveTime = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(*ComputeTimeBudget(extreme, true).HardLimitMilliseconds, MaxMilliseconds);
}

TEST(UciSearchControl, AnIllegalMovePlaysTheMovesBeforeItAndSaysSo) {
    // In the first case d2d4 would be legal after e7e5, but it stands behind the bad move and is
    // dropped. In the second the move is Black's while White is to move, so nothing is played. The
    // last has a control character, which comes back as the visible text \x1B.
    const struct {
        const char* line;
        std::vector<std::string> played;  // the position the session is left in
        const char* note;
    } cases[] = {
        {"position startpos moves e2e4 e7e5 e1e3 d2d4",
         {"startpos", "moves", "e2e4", "e7e5"},
         "info string position: illegal move 'e1e3' in the moves list; the position after the 2 "
         "moves before it is set, the rest of the list is left out"},
        {"position startpos moves e7e5", {"startpos"}, "after the 0 moves before it"},
        {"position startpos moves g1f3 zz", {"startpos", "moves", "g1f3"}, "illegal move 'zz'"},
        {"position startpos moves g1f3 e7e5\x1b",
         {"startpos", "moves", "g1f3"},
         "illegal move 'e7e5\\x1B'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine(c.line);
        const std::vector<std::string> lines = transcript.Lines();
        // The moves that were played bring no line of their own; the note is the only output.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find(c.note), std::string::npos) << lines.front();
        session.HandleLine("go depth 2");
        session.WaitForSearch();
        // The session has no way to show its position, so a search from the expected one must
        // choose the same move.
        EXPECT_EQ(transcript.Lines().back(), "bestmove " + GameMove(c.played, 2));
    }
}

TEST(UciSearchControl, DroppedCastlingRightsAndEnPassantSquaresAreSaid) {
    // In the first case nothing backs the rights or the square, so both are reported, castling
    // first. In the second only White lacks its rooks, so kq stays. The last follows 1 e4 e5: e6
    // was just passed over, and that is enough even though no white pawn can capture there.
    const struct {
        const char* line;
        std::vector<std::string> notes;
    } cases[] = {
        {"position fen 4k3/8/8/8/8/8/8/4K3 w KQkq e6 0 1",
         {"info string position: castling rights KQkq dropped: their king and rook are not on "
          "their home squares",
          "info string position: en-passant square e6 dropped: no pawn has just made a double "
          "step past it"}},
        {"position fen r3k2r/8/8/8/8/8/8/4K3 w KQkq - 0 1",
         {"info string position: castling rights KQ dropped: their king and rook are not on "
          "their home squares"}},
        {"position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}},
        {"position fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Transcript transcript;
        UciSession session(transcript.Sink());
        session.HandleLine(c.line);
        // Compares the whole transcript, so an extra note or another order fails, and an empty
        // list demands silence.
        EXPECT_EQ(transcript.Lines(), c.notes);
    }
}

}  // namespace
