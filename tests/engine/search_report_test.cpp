/*
 * Checks the text that reports a finished search: the time in seconds, the fixed wording of the
 * line and the decimal separator. The formatting functions are tested with given values, then a
 * real search is run with an unusual separator and its report taken apart by TimeOf. The separator
 * is passed in as a parameter, so these checks do not depend on which locales are installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/SearchInfo.h"
#include "engine/SearchReport.h"

namespace {

using namespace Assets::Project::ChessEngine;

// One duration with its expected text for either separator.
struct SecondsCase {
    std::int64_t milliseconds;
    const char* point;
    const char* comma;
};

TEST(SearchReport, SecondsHaveAtMostThreeDecimalsAndNoTrailingZeros) {
    const SecondsCase cases[] = {
        {0, "0", "0"},
        {1, "0.001", "0,001"},
        {52, "0.052", "0,052"},
        {100, "0.1", "0,1"},
        {120, "0.12", "0,12"},
        {999, "0.999", "0,999"},
        {1000, "1", "1"},
        {1500, "1.5", "1,5"},
        {2000, "2", "2"},
        {2005, "2.005", "2,005"},
        {61010, "61.01", "61,01"},
        {123456789, "123456.789", "123456,789"},
    };
    // Zeros after the separator count, zeros at the end do not: 52 ms is "0.052", while 61010 ms
    // is "61.01". Whole seconds show no separator at all.
    for (const SecondsCase& c : cases) {
        EXPECT_EQ(FormatSeconds(c.milliseconds, "."), c.point) << c.milliseconds;
        EXPECT_EQ(FormatSeconds(c.milliseconds, ","), c.comma) << c.milliseconds;
    }
}

TEST(SearchReport, LineHasTheFixedWordingSpacingAndLineBreak) {
    const struct {
        int depth;
        int score;
        const char* best;
        std::int64_t nodes;
        std::int64_t milliseconds;
        std::vector<std::string> pv;
        const char* separator;
        const char* line;
    } cases[] = {
        {5,
         35,
         "e2e4",
         123456,
         1500,
         {"e2e4", "e7e5", "g1f3"},
         ",",
         "Depth: 5 Score: 35 Best move: e2e4, Visited 123456 nodes in 1,5s Pv: e2e4 e7e5 g1f3\n"},
        {2,
         99871,
         "e7e8q",
         40,
         52,
         {"e7e8q"},
         ".",
         "Depth: 2 Score: 99871 Best move: e7e8q, Visited 40 nodes in 0.052s Pv: e7e8q\n"},
        {3, 0, "", 3, 0, {}, ".", "Depth: 3 Score: 0 Best move: , Visited 3 nodes in 0s Pv:\n"},
        {1,
         -120,
         "a2a3",
         21,
         2000,
         {"a2a3"},
         ".",
         "Depth: 1 Score: -120 Best move: a2a3, Visited 21 nodes in 2s Pv: a2a3\n"},
    };
    // The case with no best move and no line fixes the edges of the format: the comma stays after
    // an empty move, and "Pv:" is followed directly by the line break.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSearchReport(c.depth, c.score, c.best, c.nodes, c.milliseconds, c.pv,
                                     c.separator),
                  c.line);
    }
}

TEST(SearchReport, SeparatorComesFromTheNumericLocale) {
    // Only the C locale is sure to exist here; the comma is covered through the parameter above.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The locale belongs to the whole process, so it is put back at the end. Its name was copied
    // into a string first because a later setlocale call may overwrite the returned text.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(LocaleDecimalSeparator(), ".");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// The time of a report line split at its separator: "0'052s" -> {"0", "'", "052"}.
struct ReportTime {
    std::string Whole;
    std::string Separator;
    std::string Fraction;
};

ReportTime TimeOf(const std::string& report) {
    // Ten is the length of " nodes in ", which puts `start` on the first digit. The report must
    // contain both this text and "s Pv:".
    const std::size_t start = report.find(" nodes in ") + 10;
    const std::size_t end = report.find("s Pv:", start);
    const std::string time = report.substr(start, end - start);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The separator is whatever lies between two runs of digits, so any text works. For "2" the
    // first run reaches the end, leaving separator and fraction empty.
    const auto wholeEnd = std::find_if_not(time.begin(), time.end(), isDigit);
    const auto fractionBegin = std::find_if(wholeEnd, time.end(), isDigit);
    return {std::string(time.begin(), wholeEnd), std::string(wholeEnd, fractionBegin),
            std::string(fractionBegin, time.end())};
}

TEST(SearchReport, TheSearchWritesTheSeparatorItIsGiven) {
    // Deepens until a search takes a fraction of a second to report (only those show the
    // separator at all); whatever the locale, the report uses the separator of its SearchInfo.
    bool sawFraction = false;
    for (int depth = 2; depth <= 7 && !sawFraction; ++depth) {
        Board board("r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1");
        SearchInfo info;
        info.DepthLimit = depth;
        // An apostrophe is neither of the usual separators, so finding it shows that the setting
        // was used.
        info.DecimalSeparator = "'";
        const std::string report = board.SearchPosition(info);
        const ReportTime time = TimeOf(report);
        EXPECT_FALSE(time.Whole.empty()) << report;
        sawFraction = !time.Fraction.empty();
        // A time in whole seconds must show no separator, so the expected text depends on whether
        // a fraction was found.
        EXPECT_EQ(time.Separator, sawFraction ? "'" : "") << report;
    }
}

}  // namespace
