// The "Engine" option: the analysis search behind the same protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/uci/UciSession.h"
#include "tests/uci/uci_transcript.h"

namespace {

using Kestrix::Uci::UciSession;
using UciTestSupport::Transcript;

// Searching backwards from position 0 can match at the start alone, so the rest of a long line is
// not scanned.
bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

// Splits at any run of white space, so fields can be compared as whole words: "pv" is not found
// inside a longer word.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Checks the analysis search at a fixed depth through the session's text output: one info line per
// depth, the fields each line carries, and a final answer that agrees with the last line.
TEST(UciAnalysis, AnswersWithFullInfoLinesAndAMove) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine("setoption name Engine value analysis");
    session.HandleLine("position startpos moves e2e4 e7e5");
    session.HandleLine("go depth 6");
    // The search runs beside the caller; without this wait the transcript could be read before
    // bestmove is in it.
    session.WaitForSearch();
    const std::vector<std::string> lines = transcript.Lines();
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> infos;
    // The filter drops "info string" lines and the answer, so the count below is of finished
    // depths: "go depth 6" has to give six.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(infos),
                 [](const std::string& line) { return StartsWith(line, "info depth "); });
    ASSERT_EQ(infos.size(), 6u);
    for (const std::string& info : infos) {
        const std::vector<std::string> words = Words(info);
        for (const char* field : {"seldepth", "score", "nodes", "nps", "time", "pv"}) {
            EXPECT_NE(std::find(words.begin(), words.end(), field), words.end())
                << field << " in " << info;
        }
    }
    const std::vector<std::string> last = Words(infos.back());
    const std::vector<std::string> answer = Words(lines.back());
    ASSERT_GE(answer.size(), 2u);
    EXPECT_EQ(answer[0], "bestmove");
    // The move played is the first of the last line reported.
    const auto pv = std::find(last.begin(), last.end(), "pv");
    // "pv" as the last word would leave no move to compare, so this stops the test before the next
    // line reads past the end.
    ASSERT_NE(pv + 1, last.end());
    EXPECT_EQ(answer[1], *(pv + 1));
}

TEST(UciAnalysis, ReportsMatesInMovesAndStaysTheGameEngineByDefault) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    const std::string mateInOne =
        "position fen r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 3";
    // Written with a capital here and in lower case in the other tests; both spellings have to
    // select the analysis search.
    session.HandleLine("setoption name Engine value Analysis");
    session.HandleLine(mateInOne);
    session.HandleLine("go depth 3");
    session.WaitForSearch();
    std::vector<std::string> lines = transcript.Lines();
    EXPECT_EQ(lines.back(), "bestmove f3f7");
    // The line just before bestmove is the last report. The space after the 1 keeps "mate 12" from
    // passing.
    EXPECT_NE(lines[lines.size() - 2].find(" score mate 1 "), std::string::npos);

    // A refused value must leave the earlier choice in force, which the answer states by naming
    // analysis as the engine that stays.
    session.HandleLine("setoption name Engine value strongest");
    lines = transcript.Lines();
    EXPECT_EQ(lines.back(),
              "info string setoption: Engine is game or analysis, not 'strongest'; it stays "
              "analysis");
    // The same session goes back to the game's engine, and the same position is sent again so that
    // the two reports can be compared.
    session.HandleLine("setoption name Engine value game");
    session.HandleLine(mateInOne);
    session.HandleLine("go depth 2");
    session.WaitForSearch();
    lines = transcript.Lines();
    // The game's engine reports in its own form (no seldepth).
    EXPECT_EQ(lines[lines.size() - 2].find("seldepth"), std::string::npos);
    EXPECT_EQ(lines.back(), "bestmove f3f7");
}

TEST(UciAnalysis, InfiniteAnalysisAnswersOnlyWhenStopped) {
    Transcript transcript;
    UciSession session(transcript.Sink());
    session.HandleLine("setoption name Engine value analysis");
    session.HandleLine("setoption name Hash value 2");
    session.HandleLine("position startpos");
    session.HandleLine("go infinite");
    // Waiting for a depth 3 line proves that the search is under way; the snapshot after it would
    // otherwise lack bestmove merely because nothing had started.
    ASSERT_GE(transcript.WaitForPrefix("info depth 3"), 0);
    const std::vector<std::string> running = transcript.Lines();
    EXPECT_TRUE(std::none_of(running.begin(), running.end(),
                             [](const std::string& line) { return StartsWith(line, "bestmove"); }));
    session.HandleLine("stop");
    // Stop only asks the search to end; the answer is sure to be the last line once the search has
    // been waited for.
    session.WaitForSearch();
    EXPECT_TRUE(StartsWith(transcript.Lines().back(), "bestmove "));
}

}  // namespace
