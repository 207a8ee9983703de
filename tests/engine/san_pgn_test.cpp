/*
 * Tests the writing and reading of chess moves in standard notation (SAN) and of whole games in
 * PGN. ToSan and FromSan need the board, because the same text names different moves in different
 * positions. For games, ReadPgn only splits the text into tags, moves and result; ReplayPgn then
 * sets up the start position and plays the moves, so an illegal move or an unplayable FEN tag
 * comes to light there. Most tests go round the full circle and compare the final FEN, which
 * covers counters and rights as well as the squares.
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
    for (const Move& move : LegalMoves(board)) {
        if (move.ToString() == coordinates)
            return move;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
    // empty move.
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
    // Whether a move gives check or mate is known only from the position after it, so the FEN is
    // compared to show that neither direction leaves a trace on the board.
    const std::string before = WriteFen(board);
    EXPECT_EQ(ToSan(board, move), c.san);
    const auto read = FromSan(board, c.san);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Equals(move));
    EXPECT_EQ(WriteFen(board), before) << "the board is left as it was";
}

// The origin is written only as far as needed. Knights on b1 and f3 both reach d2, so the file b
// decides. Rooks on a1 and a4 share the file, so the rank 1 decides. The queen on a4 shares its
// file with a1 and its rank with h4, so it needs both. The same pawn step shows the check sign
// depends on the new piece: a queen on a8 attacks the king on e8, a knight does not.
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
        for (int ply = 0; ply < 120; ++ply) {
            const MoveList legal = LegalMoves(board);
            if (legal.Count == 0)
                break;
            for (const Move& move : legal) {
                const std::string san = ToSan(board, move);
                const auto read = FromSan(board, san);
                // Reading back must give the identical move, so a missing or wrong origin letter
                // shows up as an ambiguous or different move. Trying all legal moves before
                // playing one covers far more than the 120 plies played.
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
    EXPECT_FALSE(FromSan(knights, "O-O"));
    for (const char* junk : {"", "+", "Z4", "e9", "Nxx", "e4e5e6"})
        EXPECT_FALSE(FromSan(knights, junk)) << junk;
    Board start(EngineTests::StartFen);
    // Comment marks after a move are dropped on reading, while the junk above is refused and not
    // trimmed until it fits.
    EXPECT_TRUE(FromSan(start, "Nf3!?"));
    // Writing differs from reading in how it fails: FromSan returns an empty optional, but a move
    // that is not legal is a caller's error and throws.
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
    // Black begins at move 7, so the first move is numbered "7..." and White's reply opens move 8.
    // Both castlings are included, and the later rook moves work only if castling moved the rooks
    // too.
    for (const char* move : {"e8c8", "e1g1", "h8h1", "g1h1", "d8d1"}) {
        const Move played = LegalMove(board, move);
        game.moves.push_back(ToSan(board, played));
        board.DoMove(played);
    }
    const std::string text = WritePgn(game);
    EXPECT_NE(text.find("7... O-O-O 8. O-O"), std::string::npos) << text;
    // Quotes inside a tag value are written with a backslash and must lose it again on reading.
    EXPECT_NE(text.find("[White \"Ann \\\"A\\\"\"]"), std::string::npos) << text;

    const PgnGame read = ReadPgn(text);
    EXPECT_EQ(read.moves, game.moves);
    EXPECT_EQ(read.Tag("White"), "Ann \"A\"");
    EXPECT_EQ(WriteFen(*ReplayPgn(read)), WriteFen(board));
}

TEST(Pgn, SkipsCommentsVariationsAndGlyphs) {
    // Holds a brace comment, a variation inside a variation, a numbered glyph, a comment running
    // to the end of the line and a move number without a space. The second game must not add its
    // moves: reading stops after the first result.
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
    // Ke3 is well-formed text, so ReadPgn accepts it; only the replay finds that the king cannot
    // get there. FAIL is reached if nothing is thrown.
    try {
        ReplayPgn(ReadPgn("1. e4 e5 2. Ke3 *"));
        FAIL() << "an illegal move was played";
    } catch (const PgnFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("2. Ke3"), std::string::npos) << error.what();
    }
    // A FEN tag that cannot be parsed must surface as a PGN error too, so callers have one type to
    // catch.
    PgnGame badStart;
    badStart.tags = {{"SetUp", "1"}, {"FEN", "not a position"}};
    EXPECT_THROW(ReplayPgn(badStart), PgnFormatError);
}

// The message of the PgnFormatError the text raises on reading and replaying, "" when none does.
std::string ReplayError(const std::string& text) {
    try {
        // Both stages run inside the same try, so the message may come from either; an exception
        // of another type still escapes and fails the test.
        ReplayPgn(ReadPgn(text));
    } catch (const PgnFormatError& error) {
        return error.what();
    }
    return "";
}

// The FEN goes in unescaped, so it must hold no quote or backslash. The closing asterisk is the
// result of an unfinished game.
std::string WithFen(const std::string& fen, const std::string& moves) {
    return "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n" + moves + " *\n";
}

TEST(Pgn, AFenTagPassesTheFormAndPlayabilityChecks) {
    // Several cases carry a move that could seem playable, such as capturing a king with 1. Rxe8.
    // The expected message is about the FEN tag, so the start position must be judged before the
    // moves.
    const struct {
        const char* fen;
        const char* moves;
        const char* reason;  // a part of the message
    } cases[] = {
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "1. Rxe8", "the side not to move is in check"},
        {"8/8/8/8/8/8/8/8 w - - 0 1", "", "no white king"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "1. Kd2", "more than one white king"},
        {"3Pk3/8/8/8/8/8/8/4K3 w - - 0 1", "", "pawn on the first or last rank (d8)"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 7", "", "7 fields instead of 6"},
        {"4k3/8/8/8/8/8/8/4K3 w - - -5 -3", "", "half-move clock \"-5\" is not a whole number"},
        {"4k3/8/8/8/8/8/8/4K3 w Q - 0 1", "1. Kd2", "castling right Q without the white king"},
        {"", "1. e4", "the FEN is empty"},
    };
    for (const auto& c : cases) {
        const std::string message = ReplayError(WithFen(c.fen, c.moves));
        EXPECT_NE(message.find(std::string("the FEN tag \"") + c.fen + "\""), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.fen << ": " << message;
    }
}

TEST(Pgn, MovesAreNumberedFromTheFenTagAndTheEndPositionKeepsItsCounters) {
    // The counters start at 7 and 10. After 10. Nf3 the half-move clock is 8, and the move number
    // is still 10 because it rises only after Black's move. The en-passant square e6 is gone, as
    // it lasts for one move.
    const std::string fen = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10";
    EXPECT_EQ(WriteFen(*ReplayPgn(ReadPgn(WithFen(fen, "10. Nf3")))),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 8 10");
    EXPECT_EQ(ReplayError(WithFen(fen, "10. Nf3 Nc6 11. Ke3")),
              "move 11. Ke3 is not legal in the position before it");
    // With Black to move at 40, the second black move is numbered 41, so the count has to follow
    // the side to move and not just the index in the list.
    EXPECT_EQ(ReplayError(WithFen("4k3/8/8/8/8/8/8/4K3 b - - 3 40", "40... Kd7 41. Kd2 Ke9")),
              "move 41... Ke9 is not legal in the position before it");
}

TEST(Pgn, ReadsTheLooserNotationsOfOtherPrograms) {
    // Covers a byte order mark before the first tag, moves written with both squares, and an
    // en-passant note that stands apart from the move or is joined to it. In the last two, the FEN
    // shows the pawn on d6 and the black pawn gone from d5.
    const struct {
        const char* text;
        const char* fen;
    } cases[] = {
        {"\xEF\xBB\xBF[Event \"x\"]\n\n1. e4 e5 *\n",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"},
        {"1. e2-e4 d7-d5 2. e4xd5 Ng8-f6 3. Bf1-b5+ *",
         "rnbqkb1r/ppp1pppp/5n2/1B1P4/8/8/PPPP1PPP/RNBQK1NR b KQkq - 2 3"},
        {"1. e4 Nf6 2. e5 d5 3. exd6 e.p. *",
         "rnbqkb1r/ppp1pppp/3P1n2/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3"},
        {"1. e4 Nf6 2. e5 d5 3. exd6e.p. *",
         "rnbqkb1r/ppp1pppp/3P1n2/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFen(*ReplayPgn(ReadPgn(c.text))), c.fen) << c.text;
}

TEST(Pgn, NoGameIsItsOwnErrorAndMessagesEscapeControlBytes) {
    // Text with nothing to play raises its own error type. The empty text is also expected as
    // PgnFormatError further up, so the type has to stay derived from that one.
    for (const char* empty : {"", "\xEF\xBB\xBF", "  \n", "{only a comment}\n"})
        EXPECT_THROW(ReadPgn(empty), PgnNoGameError) << empty;
    // An escape byte printed raw could control a terminal, so messages spell it as \x1B. The check
    // covers a move here and a tag value below, where the bell byte becomes \x07.
    const std::string message = ReplayError("1. e4 \x1B[2J *");
    EXPECT_EQ(message, "move 1... \\x1B[2J is not legal in the position before it");
    const std::string tag = ReplayError(WithFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1\a", ""));
    EXPECT_NE(tag.find("4K3 w - - 0 1\\x07\""), std::string::npos) << tag;
}

}  // namespace
