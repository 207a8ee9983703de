/*
 * Checks the short algebraic notation of moves and the game text built from it, in both
 * directions. A move is turned into text and read back on the same position, which must give the
 * same move and leave the board untouched. Game tests join such texts with tags, write them out,
 * parse them and replay them, comparing the final position as FEN. Notation depends on the
 * position, so each text has to be made before its move is played.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Board.h"
#include "engine/FenWriter.h"
#include "engine/Pgn.h"
#include "engine/San.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// The legal move written in coordinates ("e7e8q").
Move LegalMove(Board& board, const std::string& coordinates) {
    // Coordinates are matched against the legal moves instead of being parsed, so the result
    // carries the flags and captured piece the generator gave it.
    for (const Move& move : LegalMoves(board)) {
        if (move.ToString() == coordinates)
            return move;
    }
    // Records the failure without stopping the test, as a fatal assertion cannot be used in a
    // function with a result; the caller goes on with an empty move.
    ADD_FAILURE() << "no legal move " << coordinates;
    return Move{};
}

struct SanCase {
    const char* name;
    const char* fen;
    const char* move;
    const char* san;
};

class SanOfMove : public testing::TestWithParam<SanCase> {};

TEST_P(SanOfMove, WritesTheStandardFormAndReadsItBack) {
    const SanCase& c = GetParam();
    Board board(c.fen);
    const Move move = LegalMove(board, c.move);
    // Taken before both conversions, so the comparison at the end covers ToSan and FromSan
    // together.
    const std::string before = WriteFen(board);
    EXPECT_EQ(ToSan(board, move), c.san);
    const auto read = FromSan(board, c.san);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Equals(move));
    EXPECT_EQ(WriteFen(board), before) << "the board is left as it was";
}

// The three disambiguation cases differ in what the rivals share. Knights on b1 and f3 are told
// apart by file; rooks on a4 and a1 share the file, so the rank is written. The queen on a4 shares
// its file with a1 and its rank with h4, and all three reach d4, so it needs both.
INSTANTIATE_TEST_SUITE_P(
    Moves, SanOfMove,
    testing::Values(
        SanCase{"PawnPush", EngineTests::StartFen, "e2e4", "e4"},
        SanCase{"Knight", EngineTests::StartFen, "g1f3", "Nf3"},
        SanCase{"KnightsByFile", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
        SanCase{"RooksByRank", "4k3/8/8/8/R7/8/8/R3K3 w - - 0 1", "a1a2", "R1a2"},
        SanCase{"QueensByBoth", "4k3/8/8/8/Q6Q/8/8/Q3K3 w - - 0 1", "a4d4", "Qa4d4"},
        SanCase{"PawnCapture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
        SanCase{"EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        SanCase{"PromotionWithCheck", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", "a8=Q+"},
        SanCase{"UnderPromotion", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8n", "a8=N"},
        SanCase{"CaptureWithKnight", EngineTests::KiwipeteFen, "e5f7", "Nxf7"},
        SanCase{"ShortCastling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
        SanCase{"LongCastlingBlack", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
        SanCase{"Mate", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4",
                "Qh4#"}),
    [](const testing::TestParamInfo<SanCase>& info) { return std::string(info.param.name); });

TEST(San, EveryLegalMoveOfRandomGamesReadsBackAsItself) {
    std::mt19937 random(20261223);
    for (const char* fen : {EngineTests::StartFen, EngineTests::KiwipeteFen}) {
        Board board(fen);
        // Up to 120 plies are played from each start, less if mate or stalemate leaves no move.
        // Every legal move is checked at each ply, though only one is played on.
        for (int ply = 0; ply < 120; ++ply) {
            const MoveList legal = LegalMoves(board);
            if (legal.Count == 0)
                break;
            for (const Move& move : legal) {
                const std::string san = ToSan(board, move);
                const auto read = FromSan(board, san);
                ASSERT_TRUE(read && read->Equals(move)) << WriteFen(board) << " " << san;
            }
            board.DoMove(legal.Moves[random() % static_cast<unsigned>(legal.Count)]);
        }
    }
}

TEST(San, RefusesWhatNamesNoMoveOrMoreThanOne) {
    Board knights("4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1");
    EXPECT_FALSE(FromSan(knights, "Nd2"));  // two knights can go there
    EXPECT_FALSE(FromSan(knights, "Nd5"));  // none can
    // The king stands on e1, but there is no rook and no castling right.
    EXPECT_FALSE(FromSan(knights, "O-O"));
    for (const char* junk : {"", "+", "Z4", "e9", "Nxx", "e4e5e6"})
        EXPECT_FALSE(FromSan(knights, junk)) << junk;
    Board start(EngineTests::StartFen);
    // Trailing annotation marks are ignored when reading. Writing is stricter: an illegal move
    // throws, whereas unreadable text gives an empty result.
    EXPECT_TRUE(FromSan(start, "Nf3!?"));
    EXPECT_THROW(ToSan(start, Move::Make(Square::E2, Square::E5)), std::invalid_argument);
}

TEST(Pgn, WrittenGameReadsBackToTheSamePosition) {
    PgnGame game;
    game.tags = {{"Event", "Casual game"},
                 {"Site", "Kestrix"},
                 {"Date", "2026.12.23"},
                 {"Round", "-"},
                 {"White", "Ann \"A\""},
                 {"Black", "Bob"},
                 {"Result", "*"},
                 {"SetUp", "1"},
                 {"FEN", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 7"}};
    Board board(game.Tag("FEN"));
    // Black moves first at move 7, so the text must open with "7..." and number White's reply 8.
    // The moves include castling on both sides and a rook capture on h1.
    for (const char* move : {"e8c8", "e1g1", "h8h1", "g1h1", "d8d1"}) {
        const Move played = LegalMove(board, move);
        game.moves.push_back(ToSan(board, played));
        board.DoMove(played);
    }
    const std::string text = WritePgn(game);
    EXPECT_NE(text.find("7... O-O-O 8. O-O"), std::string::npos) << text;
    // Quotes inside a tag value are written with a backslash, which reading has to remove again.
    EXPECT_NE(text.find("[White \"Ann \\\"A\\\"\"]"), std::string::npos) << text;

    const PgnGame read = ReadPgn(text);
    EXPECT_EQ(read.moves, game.moves);
    EXPECT_EQ(read.Tag("White"), "Ann \"A\"");
    EXPECT_EQ(WriteFen(*ReplayPgn(read)), WriteFen(board));
}

TEST(Pgn, SkipsCommentsVariationsAndGlyphs) {
    // The nested variation must be skipped up to its outer bracket, the semicolon comment only to
    // the end of its line. Repeated numbers such as "2..." and a missing space as in "3.Bb5" do no
    // harm, and reading stops before the second game.
    const PgnGame game = ReadPgn(
        "[Event \"x\"]\n\n1. e4 {best by test} e5 (1... c5 2. Nf3 (2. c3)) 2. Nf3 $1 ; a line\n"
        "2... Nc6 3.Bb5 a6 1-0\n\n[Event \"next game\"]\n1. d4 *\n");
    EXPECT_EQ(game.moves, (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
    EXPECT_EQ(game.result, "1-0");
    EXPECT_EQ(WriteFen(*ReplayPgn(game)),
              "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4");
}

TEST(Pgn, ReportsWhatCannotBeRead) {
    EXPECT_THROW(ReadPgn(""), PgnFormatError);
    EXPECT_THROW(ReadPgn("[Event \"x\"\n1. e4"), PgnFormatError);
    EXPECT_THROW(ReadPgn("1. e4 {never closed"), PgnFormatError);
    EXPECT_THROW(ReadPgn("1. e4 (1. d4"), PgnFormatError);
    // Caught by hand because the message matters too: it must name the move by number and text.
    // After 1. e4 e5 the king on e1 cannot reach e3.
    try {
        ReplayPgn(ReadPgn("1. e4 e5 2. Ke3 *"));
        FAIL() << "an illegal move was played";
    } catch (const PgnFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("2. Ke3"), std::string::npos) << error.what();
    }
    PgnGame badStart;
    badStart.tags = {{"SetUp", "1"}, {"FEN", "not a position"}};
    // A bad start position is reported as the same error type as bad game text.
    EXPECT_THROW(ReplayPgn(badStart), PgnFormatError);
}

}  // namespace
