/*
 * Builds boards from FEN texts and checks what the reader makes of them. The reader is lenient
 * after the placement: an unknown side counts as Black, unknown castling letters are skipped and
 * unusable counters fall back to defaults. Texts it cannot use raise FENFormatException with one
 * fixed message. Further tests follow the counters into the repetition scan and pin the layout of
 * ToString line by line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::StartFen;
using Exceptions::FENFormatException;

// std::getline yields an empty first line for a leading newline but no extra line for a trailing
// one. The line numbers and the count of 18 in TextForm depend on that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Fen, StartPosition) {
    const Board board(StartFen);
    int pieces = 0;
    for (const auto* piece : board.AllSquares()) {
        // Null entries and entries whose index is not above 0 are no pieces. The bool adds 1 or 0.
        pieces += piece != nullptr && piece->Index() > 0;
    }
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(board.Material(White), 54200);
    EXPECT_EQ(board.Material(Black), 54200);
    EXPECT_EQ(board.KingSquare(White), Square::E1);
    EXPECT_EQ(board.KingSquare(Black), Square::E8);
    EXPECT_EQ(board.Pawns(Both).CountBit(), 16);
    EXPECT_EQ(board.Pawns(White).CountBit(), 8);
    EXPECT_EQ(board.OnTurn(), White);
    EXPECT_EQ(board.CastlePerm(), 15);
    EXPECT_EQ(board.EnPassant(), Square::None);
    EXPECT_EQ(board.FiftyMove(), 0);
    EXPECT_EQ(board.HistoryPly(), 0);
    // Rows are numbered by piece index: 1 is the white pawn, 2 the white knight.
    EXPECT_EQ(board.PieceList().GetPieceCount(2), 2);
    // The ascending scan leaves each row in square order.
    EXPECT_EQ(board.PieceList().RowOf(1)[0]->StandsOn(), Square::A2);
    // Eight white pawns fill places 0 to 7, a2 first and h2 last.
    EXPECT_EQ(board.PieceList().RowOf(1)[7]->StandsOn(), Square::H2);
    EXPECT_NO_THROW(board.CheckIntegrity());
}

TEST(Fen, FieldsAfterThePlacement) {
    struct Case {
        const char* fen;
        Color onTurn;
        int castlePerm;
        // Index in the 120-entry board: a1 is 21, a file adds 1 and a rank adds 10. So e3 is 21 +
        // 4 + 20 = 45 and e6 is 21 + 4 + 50 = 75.
        int enPassant;
    };
    for (const Case c : {
             Case{"8/8/8/8/8/8/8/8 w - - 0 1", White, 0, ToInt(Square::None)},
             Case{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - e3 0 1", Black, 0, 45},
             Case{"4k3/8/8/3pP3/8/8/8/4K3 w Kq d6 0 1", White, 9, ToInt(Square::D6)},
             Case{"4k3/8/8/8/8/8/8/4K3 x KQkq e6", Black, 15, 75},
             Case{"4k3/8/8/8/8/8/8/4K3 w -Z -", White, 0, ToInt(Square::None)},
             Case{"4k3/8/8/8/8/8/8/4K3 w KQkq -", White, 15, ToInt(Square::None)},
         }) {
        const Board board(c.fen);
        EXPECT_EQ(board.OnTurn(), c.onTurn) << c.fen;
        // "Kq" sets two of the four bits, 9 of 15. In "-Z" neither character is a known right,
        // which leaves 0 without an error.
        EXPECT_EQ(board.CastlePerm(), c.castlePerm) << c.fen;
        EXPECT_EQ(ToInt(board.EnPassant()), c.enPassant) << c.fen;
    }
}

// The two counters stand or fall together: "5x 7" gives 0 and 1, not 0 and 7, and a lone "12" is
// dropped. A clock too large is not dropped but cut to 1,000,000, with the move number beside it
// kept.
TEST(Fen, TheCountersAreReadWhenTheyAreWholeNumbers) {
    struct Case {
        const char* fen;
        int fiftyMove;
        int startMoveNumber;
    };
    for (const Case c : {
             Case{"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10", 7, 10},
             Case{"4k3/8/8/8/8/8/8/3QK3 w - - 150 80", 150, 80},
             Case{"4k3/8/8/8/8/8/8/4K3 b Kq - 0 0", 0, 1},  // move 0 counts as 1
             Case{"4k3/8/8/8/8/8/8/4K3 w - - 99999999999 3", 1'000'000, 3},
             // Without both counters, or with anything but digits, the defaults stand.
             Case{"4k3/8/8/8/8/8/8/4K3 w - -", 0, 1},
             Case{"4k3/8/8/8/8/8/8/4K3 w - - 12", 0, 1},
             Case{"4k3/8/8/8/8/8/8/4K3 w - - -5 -3", 0, 1},
             Case{"4k3/8/8/8/8/8/8/4K3 w - - 5x 7", 0, 1},
             Case{"4k3/8/8/8/8/8/8/4K3 w - - 5  7", 0, 1},
         }) {
        const Board board(c.fen);
        EXPECT_EQ(board.FiftyMove(), c.fiftyMove) << c.fen;
        EXPECT_EQ(board.StartMoveNumber, c.startMoveNumber) << c.fen;
        // A clock read from the text creates no history records, so the clock can be larger than
        // the number of recorded moves.
        EXPECT_EQ(board.HistoryPly(), 0) << c.fen;
        EXPECT_TRUE(board.History().empty()) << c.fen;
    }
}

TEST(Fen, AClockLongerThanTheHistoryScansOnlyTheHistory) {
    // Seven quiet moves claimed, none recorded: nothing before the first record is read.
    Board board("4k3/8/8/8/8/8/8/R3K3 w - - 7 30");
    // The clock says 7 while the history is empty, so a scan that went back by the clock alone
    // would leave the records.
    EXPECT_FALSE(board.IsRepetition());
    // Rook and king step out and back, so the fourth move restores the placement and the side to
    // move of the start.
    for (const auto& [from, to] : {std::pair{Square::A1, Square::A2},
                                   {Square::E8, Square::D8},
                                   {Square::A2, Square::A1},
                                   {Square::D8, Square::E8}}) {
        // Stays false both when the move is not generated and when DoMove refuses it, so one
        // assertion covers both.
        bool played = false;
        for (const Move& move : board.GenerateAllMoves()) {
            if (move.From() == from && move.To() == to) {
                played = board.DoMove(move);
                break;
            }
        }
        ASSERT_TRUE(played);
    }
    // The 7 from the text plus four moves that are neither captures nor pawn moves.
    EXPECT_EQ(board.FiftyMove(), 11);
    EXPECT_TRUE(board.IsRepetition());  // the start position again, found in the records
    board.UndoMove();
    // With three records left and the clock at 10, the clock still reaches back past the history.
    EXPECT_FALSE(board.IsRepetition());
}

TEST(Fen, EmptyRanksReadWithoutKings) {
    const Board board("8/8/8/8/8/8/8/8 w - - 0 1");
    // Square::None marks a missing king; the reader does not refuse such a board.
    EXPECT_EQ(board.KingSquare(White), Square::None);
    EXPECT_EQ(board.KingSquare(Black), Square::None);
    EXPECT_EQ(board.Material(White), 0);
}

TEST(Fen, MalformedTextIsRefused) {
    const char* const cases[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR ",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq",  // four letters need a follower
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq ",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - e",
        "rnbqkbxr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN9 w KQkq - 0 1",
        "8/8/8/8/8/8/8/8 w - z9",  // en passant off the key table
        "8/8/8/8/8/8/8/8 w - a-",
        "QQQQQQQQ/QQQQ4/8/8/8/8/8/8 w - - 0 1",  // eleven white queens
        "\xff\xfe",
    };
    for (const char* fen : cases) {
        try {
            // The constructor must throw, so the next line runs only when the text was accepted.
            // An exception of another type passes the handler and fails the test as well.
            const Board board(fen);
            ADD_FAILURE() << "accepted: " << fen;
        } catch (const FENFormatException& error) {
            EXPECT_STREQ(error.what(), "FEN parsing error. Try again.") << fen;
        }
    }
}

// Squares are filled by running index with no stop at the end of a rank. Rank 8 starts at 56, so
// its ninth piece would get 64, past the last index 63, and the text is refused. Rank 1 starts at
// 0, so the N after 4 + 1 + 3 squares gets index 8, which is a2.
TEST(Fen, OverlongRanksShiftLaterPieces) {
    // Nine squares on rank 8 run on into the next 64-square indices, which are past h8.
    EXPECT_THROW(Board("rnbqkbnrr/8/8/8/8/8/8/8 w - - 0 1"), FENFormatException);
    // Nine squares on rank 1 continue on rank 2.
    const Board board("4k3/8/8/8/8/8/8/4K3N w - - 0 1");
    EXPECT_EQ(board.PieceAt(Square::A2)->Label(), 'N');
}

TEST(Fen, TextForm) {
    const Board board(StartFen);
    const auto lines = Lines(board.ToString());
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Board: ");
    EXPECT_EQ(lines[3], "8  rnbqkbnr");
    EXPECT_EQ(lines[8], "3  --------");
    EXPECT_EQ(lines[10], "1  RNBQKBNR");
    EXPECT_EQ(lines[12], "    abcdefgh");
    EXPECT_EQ(lines[14], "OnTurn: w");
    EXPECT_EQ(lines[15], "EnPassant: -");
    EXPECT_EQ(lines[16], "CastlePerm: KQkq");
    // Room enough: 10 characters of label, at most 16 hex digits and the terminator make 27.
    char key[32];
    std::snprintf(key, sizeof key, "StateKey: %llX",
                  static_cast<unsigned long long>(board.StateKey()));
    EXPECT_EQ(lines[17], key);

    const auto other = Lines(Board("4k3/8/8/8/4P3/8/8/4K3 b Kq e3 0 1").ToString());
    EXPECT_EQ(other[14], "OnTurn: b");
    EXPECT_EQ(other[15], "EnPassant: e3");
    // A right that is gone leaves a dash in its own place, so the four positions stay fixed.
    EXPECT_EQ(other[16], "CastlePerm: K--q");
}

}  // namespace
