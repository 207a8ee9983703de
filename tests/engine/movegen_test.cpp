/*
 * Tests the move generator and the attack test it relies on. Positions come from FEN strings, and
 * the generated moves are compared as texts, in some tests with their exact order and scores. The
 * generator may list moves that leave the king in check, since DoMove refuses those later, but
 * castling gets a closer look: the king's own square and the one it crosses must not be attacked.
 * IsSquareAttacked is tested apart, with the attacking side passed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::FindMove;
using EngineTests::MoveTexts;

TEST(MoveGeneration, StartPositionInItsFixedOrder) {
    const Board board(EngineTests::StartFen);
    // Pawns come first, square by square with the single step before the double one, then the
    // knights: 16 + 4 = 20 moves. The order matters beyond this test, because PickNextMove keeps
    // it among equal scores.
    const std::vector<std::string> expected = {
        "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4", "e2e3", "e2e4",
        "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3"};
    EXPECT_EQ(MoveTexts(board), expected);
    for (const Move& move : board.GenerateAllMoves()) {
        EXPECT_EQ(move.Score(), 0);
    }
    // The flag belongs to the double step alone; on a single step it would wrongly announce an en
    // passant square.
    EXPECT_TRUE(FindMove(board, "e2e4").IsPawnStart());
    EXPECT_FALSE(FindMove(board, "e2e3").IsPawnStart());
}

TEST(MoveGeneration, EnPassantCapture) {
    const Board board("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const Move move = FindMove(board, "e5d6");
    EXPECT_TRUE(move.IsEnPassant());
    EXPECT_EQ(move.Score(), 105);
    // The target square d6 is empty, so the move names no captured piece. The en passant flag
    // alone says that a pawn disappears, and the score is still that of a pawn taking a pawn.
    EXPECT_FALSE(move.CapturedPiece().has_value());
}

TEST(MoveGeneration, PromotionsBeforeCapturingPromotions) {
    const Board board("r3k2r/6P1/8/8/8/8/8/4K3 w - - 0 1");
    auto texts = MoveTexts(board);
    // The pawn's eight moves come first; the king moves behind them are cut off.
    texts.resize(8);
    EXPECT_EQ(texts, (std::vector<std::string>{"g7g8q", "g7g8r", "g7g8b", "g7g8n", "g7h8q", "g7h8r",
                                               "g7h8b", "g7h8n"}));
    const auto moves = board.GenerateAllMoves();
    for (int i = 0; i < 8; ++i) {
        // All four captures score 405 for the rook on h8, whatever the pawn turns into, and the
        // plain promotions stay at 0.
        EXPECT_EQ(moves[i].Score(), i < 4 ? 0 : 405) << i;
    }
}

TEST(MoveGeneration, CastlingOnlyThroughSafeSquares) {
    struct Case {
        const char* fen;
        bool kingSide;
        bool queenSide;
    };
    for (const Case c : {
             // King side and queen side are judged apart. The bishop on c4 reaches f1, which the
             // king crosses, and rules out e1g1 only. On b1 a piece is enough to stop e1c1, since
             // the rook has to pass there. Black's row with the knight on c6 works the same way:
             // d8 is covered, but e8 and f8 are not.
             Case{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
             Case{"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},
             Case{"4k3/8/8/8/2b5/8/8/R3K2R w KQ - 0 1", false, true},  // f1 attacked
             Case{"4k3/8/8/8/8/8/7b/R3K2R w KQ - 0 1", true, true},    // g1 attacked: made later
             Case{"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false},   // b1 occupied
             Case{"4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", false, true},   // g1 occupied
             Case{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
             Case{"4k3/4r3/8/8/8/8/8/R3K2R w KQ - 0 1", false, false},  // in check
             Case{"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", true, true},
             Case{"r3k2r/8/2N5/8/8/8/8/4K3 b kq - 0 1", true, false},  // d8 attacked
         }) {
        const auto texts = MoveTexts(Board(c.fen));
        // The side to move is read from the FEN itself, so one table serves both colours.
        const bool white = std::string(c.fen).find(" w ") != std::string::npos;
        const auto has = [&](const char* text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        EXPECT_EQ(has(white ? "e1g1" : "e8g8"), c.kingSide) << c.fen;
        EXPECT_EQ(has(white ? "e1c1" : "e8c8"), c.queenSide) << c.fen;
    }
}

TEST(MoveGeneration, LoneBishopWalksItsDiagonal) {
    // There is no king on this board, and generation still works; a king is needed when a move is
    // made. The bishop's squares are listed from near to far.
    const Board board("8/8/8/8/8/8/8/B7 w - - 0 1");
    EXPECT_EQ(MoveTexts(board),
              (std::vector<std::string>{"a1b2", "a1c3", "a1d4", "a1e5", "a1f6", "a1g7", "a1h8"}));
}

TEST(AttackDetection, EachKindAndBlockedLines) {
    struct Case {
        const char* fen;
        int square;
        Color side;
        bool attacked;
    };
    for (const Case c : {
             // The colour in each row is the attacker's, not the side to move, which is White
             // throughout. A piece on the target square does not hide it: the king on h1 is
             // attacked by the rook on a1, and a knight on e1 between them stops that.
             Case{"8/8/8/8/8/8/8/4K3 w - - 0 1", ToInt(Square::D2), White, true},  // king only
             Case{"8/8/8/8/8/8/8/4K3 w - - 0 1", ToInt(Square::C3), White, false},
             Case{"8/8/8/8/8/8/8/R3N2k w - - 0 1", ToInt(Square::H1), White,
                  false},  // rook blocked
             Case{"8/8/8/8/8/8/8/R6k w - - 0 1", ToInt(Square::H1), White, true},
             Case{"8/8/8/8/8/8/8/R6k w - - 0 1", ToInt(Square::A8), White, true},
             Case{"8/8/8/8/3p4/8/8/8 w - - 0 1", ToInt(Square::E3), Black,
                  true},  // pawn captures down
             Case{"8/8/8/8/3p4/8/8/8 w - - 0 1", ToInt(Square::D3), Black, false},
             Case{"8/8/8/8/3p4/8/8/8 w - - 0 1", ToInt(Square::E5), Black, false},
             Case{"8/8/8/8/3P4/8/8/8 w - - 0 1", ToInt(Square::E5), White, true},
             Case{"8/8/8/8/3N4/8/8/8 w - - 0 1", ToInt(Square::E6), White, true},
             Case{"8/8/8/8/3N4/8/8/8 w - - 0 1", ToInt(Square::E5), White, false},
             Case{"8/8/8/8/3q4/8/8/8 w - - 0 1", ToInt(Square::H8), Black, true},
             Case{"8/8/8/8/3q4/8/8/8 w - - 0 1", ToInt(Square::D8), Black, true},
             Case{"8/8/8/8/3q4/8/8/8 w - - 0 1", ToInt(Square::E6), Black, false},
             Case{"8/8/8/8/3b4/8/5P2/8 w - - 0 1", ToInt(Square::G1), Black, false},
             Case{"8/8/8/8/3b4/8/8/8 w - - 0 1", ToInt(Square::G1), White, false},  // wrong colour
             Case{"8/8/8/8/3r4/8/8/8 w - - 0 1", ToInt(Square::C3), Black,
                  false},  // rook not diagonal
             Case{"7r/8/8/8/8/8/8/R7 w - - 0 1", ToInt(Square::A8), Black, true},  // along the edge
         }) {
        EXPECT_EQ(Board(c.fen).IsSquareAttacked(c.square, c.side), c.attacked)
            << c.fen << " square " << c.square;
    }
    // A square off the board is a caller's mistake and throws; answering false would pass for a
    // safe square.
    EXPECT_THROW(Board("8/8/8/8/8/8/8/8 w - - 0 1").IsSquareAttacked(Square::None, White),
                 std::out_of_range);
    EXPECT_THROW(Board(EngineTests::StartFen).IsSquareAttacked(-3, White), std::out_of_range);
}

TEST(MoveGeneration, NobodyToMoveIsAnError) {
    // A default board has no side to move. Throwing keeps this apart from a position that simply
    // has no moves.
    const Board empty;
    EXPECT_THROW(empty.GenerateAllMoves(), std::out_of_range);
}

}  // namespace
