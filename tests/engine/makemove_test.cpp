/*
 * Checks that making a move and taking it back keep placement, material, castling rights, counters
 * and history in step. Tests build a board from a FEN, pick a generated move by its text with
 * FindMove and pass it to DoMove, which returns false when the mover's king would be left in check
 * and throws when the move does not fit the board. A BoardState taken beforehand is the yardstick:
 * after a refusal, an exception or UndoMove the board must equal it again. UndoMove belongs after
 * a successful DoMove, since a refused move leaves no record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Board.h"
#include "engine/CastlingRooks.h"
#include "engine/Exceptions.h"
#include "tests/engine/BoardState.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::BoardState;
using EngineTests::FindMove;
using EngineTests::Play;
using Exceptions::IllegalArgumentException;

TEST(MakeMove, DoubleStepSetsTheEnPassantSquare) {
    Board board(EngineTests::StartFen);
    ASSERT_TRUE(board.DoMove(FindMove(board, "e2e4")));
    // The en passant square is the one the pawn jumped over, not the one it now stands on.
    EXPECT_EQ(board.EnPassant(), Square::E3);
    EXPECT_EQ(board.OnTurn(), Black);
    EXPECT_EQ(board.FiftyMove(), 0);
    EXPECT_EQ(board.HistoryPly(), 1);
    EXPECT_EQ(board.Ply, 1);
    EXPECT_EQ(board.History().size(), 1u);
    EXPECT_NO_THROW(board.CheckIntegrity());
}

TEST(MakeMove, RefusedMovesLeaveEverythingAsItWas) {
    struct Case {
        const char* fen;
        const char* move;
    };
    // The last row is the subtle one: b5xc6 takes both b5 and c5 off the fifth rank at once, so
    // the rook on h5 suddenly sees the king on a5. A pin test that looks at one piece at a time
    // would miss it.
    for (const Case c : {
             Case{"4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3"},  // knight pinned on the file
             Case{"4k3/8/8/b7/8/8/3P4/4K3 w - - 0 1", "d2d3"},   // pawn pinned on the diagonal
             Case{"4r1k1/8/8/8/8/8/8/3K4 w - - 0 1", "d1e2"},    // king into the rook's file
             Case{"4r1k1/8/8/8/8/8/8/3K4 w - - 0 1", "d1e1"},
             Case{"4r1k1/8/8/8/8/8/3B4/4K3 w - - 0 1", "d2c3"},  // in check, not answering it
             Case{"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6"},    // en passant opens the rank
         }) {
        Board board(c.fen);
        const BoardState before = BoardState::Of(board);
        // The generator does list such moves, so refusing one is normal play and gives false
        // rather than an exception. DoMove has to restore the board itself before it returns.
        EXPECT_FALSE(board.DoMove(FindMove(board, c.move))) << c.fen << " " << c.move;
        EXPECT_EQ(BoardState::Of(board), before) << c.fen << " " << c.move;
        EXPECT_NO_THROW(board.CheckIntegrity());
    }
}

TEST(MakeMove, LegalMovesNextToRefusedOnes) {
    Board board("4r1k1/8/8/8/8/8/3B4/4K3 w - - 0 1");
    EXPECT_FALSE(board.DoMove(FindMove(board, "d2c3")));
    EXPECT_TRUE(board.DoMove(FindMove(board, "d2e3")));  // blocks the check
    // An accepted move must be undone so that the next try starts from the same check; after a
    // refused one there is nothing to undo.
    board.UndoMove();
    // e2 is still on the rook's open file, while f2 in the next step is off it.
    EXPECT_FALSE(board.DoMove(FindMove(board, "e1e2")));
    EXPECT_TRUE(board.DoMove(FindMove(board, "e1f2")));
    board.UndoMove();
    EXPECT_EQ(board.HistoryPly(), 0);
}

TEST(MakeMove, CastlingMovesTheRookAndTakesTheRights) {
    Board board("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const BoardState before = BoardState::Of(board);
    ASSERT_TRUE(board.DoMove(FindMove(board, "e1g1")));
    EXPECT_EQ(board.PieceAt(Square::F1)->Label(), 'R');
    EXPECT_EQ(board.PieceAt(Square::G1)->Label(), 'K');
    EXPECT_EQ(board.PieceAt(Square::H1), nullptr);
    // Both White rights go, not just the one that was used; 12 is the value with Black's two
    // rights left.
    EXPECT_EQ(board.CastlePerm(), 12);
    EXPECT_EQ(ToInt(board.KingSquare(White)), 27);
    EXPECT_NO_THROW(board.CheckIntegrity());
    board.UndoMove();
    EXPECT_EQ(board.PieceAt(Square::E1)->Label(), 'K');
    EXPECT_EQ(board.PieceAt(Square::H1)->Label(), 'R');
    EXPECT_EQ(BoardState::Of(board), before);

    // This also proves that undoing the first castling gave the rights back, because the generator
    // offers e1c1 only while White still has the queen-side right.
    ASSERT_TRUE(board.DoMove(FindMove(board, "e1c1")));
    EXPECT_EQ(board.PieceAt(Square::D1)->Label(), 'R');
    EXPECT_EQ(board.PieceAt(Square::A1), nullptr);
    board.UndoMove();
    EXPECT_EQ(BoardState::Of(board), before);
}

TEST(CastlingRooks, TheRookOfEachCastlingByTheKingsSquare) {
    using Sq = Square;
    struct Case {
        int kingTo, rookFrom, rookTo;
    };
    for (const Case c : {Case{ToInt(Sq::C1), ToInt(Sq::A1), ToInt(Sq::D1)},
                         Case{ToInt(Sq::G1), ToInt(Sq::H1), ToInt(Sq::F1)},
                         Case{ToInt(Sq::C8), ToInt(Sq::A8), ToInt(Sq::D8)},
                         Case{ToInt(Sq::G8), ToInt(Sq::H8), ToInt(Sq::F8)}}) {
        // The king's target square alone selects the rook's move: a king going to G1 means the
        // rook goes from H1 to F1.
        const auto rook = CastlingRookFor(c.kingTo);
        ASSERT_TRUE(rook.has_value()) << c.kingTo;
        EXPECT_EQ(ToInt(rook->from), c.rookFrom);
        EXPECT_EQ(ToInt(rook->to), c.rookTo);
    }
    // Squares that are no castling target give an empty result instead of an exception, even
    // Square::None.
    for (const int other : {int(Sq::E1), int(Sq::B1), int(Sq::G2), int(Sq::None)})
        EXPECT_FALSE(CastlingRookFor(other).has_value()) << other;
}

TEST(MakeMove, CastlingIntoAttackIsRefused) {
    Board board("4k3/8/8/8/8/8/7b/R3K2R w KQ - 0 1");
    const BoardState before = BoardState::Of(board);
    // The bishop on h2 attacks g1, the king's target. The generator leaves that square unchecked,
    // so DoMove is the last place where this castling can be stopped.
    EXPECT_FALSE(board.DoMove(FindMove(board, "e1g1")));
    EXPECT_EQ(BoardState::Of(board), before);
}

TEST(MakeMove, CapturesOnRookSquaresTakeTheRights) {
    Board board("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    ASSERT_TRUE(board.DoMove(FindMove(board, "h1h8")));
    // One move costs both sides a right: White's rook leaves h1 and Black's is taken on h8.
    // Updating the rights for the start square alone would leave Black a castling without a rook.
    EXPECT_EQ(board.CastlePerm(), WhiteQueenCastling | BlackQueenCastling);
    // King 50000 plus the a8 rook 550; the captured h8 rook no longer counts.
    EXPECT_EQ(board.Material(Black), 50000 + 550);
    EXPECT_EQ(board.FiftyMove(), 0);
    EXPECT_NO_THROW(board.CheckIntegrity());
}

TEST(MakeMove, EnPassantRemovesThePawnBehind) {
    Board board("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    Play(board, {"d7d5"});
    // Taken after d7d5, so the undo below must bring back the black pawn on d5 and not on the
    // capture's target d6.
    const BoardState before = BoardState::Of(board);
    ASSERT_TRUE(board.DoMove(FindMove(board, "e5d6")));
    EXPECT_EQ(board.PieceAt(Square::D5), nullptr);
    EXPECT_EQ(board.PieceAt(Square::D6)->Label(), 'P');
    EXPECT_EQ(board.Material(Black), 50000);
    EXPECT_NO_THROW(board.CheckIntegrity());
    board.UndoMove();
    EXPECT_EQ(board.PieceAt(Square::D5)->Label(), 'p');
    EXPECT_EQ(BoardState::Of(board), before);
}

TEST(MakeMove, PromotionAndItsTakeBack) {
    Board board("8/4P1k1/8/8/8/8/8/4K3 w - - 0 1");
    const BoardState before = BoardState::Of(board);
    ASSERT_TRUE(board.DoMove(FindMove(board, "e7e8q")));
    EXPECT_EQ(board.PieceAt(Square::E8)->Label(), 'Q');
    // The pawn's 100 goes and the queen's 1000 comes, a gain of 900.
    EXPECT_EQ(board.Material(White), before.material[White] + 900);
    EXPECT_EQ(board.Pawns(White).CountBit(), 0);
    EXPECT_NO_THROW(board.CheckIntegrity());
    board.UndoMove();
    EXPECT_EQ(board.PieceAt(Square::E7)->Label(), 'P');
    EXPECT_EQ(BoardState::Of(board), before);
}

TEST(MakeMove, KnightsOutAndBackRepeatThePosition) {
    Board board(EngineTests::StartFen);
    Play(board, {"g1f3", "g8f6", "f3g1"});
    // White's knight is home again but Black's is still on f6, so this position has not occurred
    // before.
    EXPECT_FALSE(board.IsRepetition());
    Play(board, {"f6g8"});
    EXPECT_EQ(board.FiftyMove(), 4);
    // A single earlier occurrence is enough; the start position stands here for the second time,
    // not the third.
    EXPECT_TRUE(board.IsRepetition());
    Play(board, {"e2e4"});
    EXPECT_FALSE(board.IsRepetition());
}

TEST(MakeMove, RepetitionLooksNoFurtherBackThanTheRecords) {
    Board board(EngineTests::StartFen);
    // With no moves made there are no records, so a search back over 40 plies has to stop at the
    // start of the history instead of reading before it.
    board.SetFiftyMove(40);  // claims more moves than the board has records of
    EXPECT_FALSE(board.IsRepetition());
}

TEST(MakeMove, MisuseIsAnErrorAndChangesNothing) {
    Board board("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    const BoardState before = BoardState::Of(board);
    EXPECT_THROW(board.UndoMove(), std::out_of_range);

    struct Case {
        const char* name;
        Move move;
    };
    // These moves are built by hand because the generator would not produce them. Index 14, for
    // example, can be encoded in a move, but piece indices end at 12.
    const Case cases[] = {
        {"castling to e2",
         Move::Make(ToInt(Square::E1), ToInt(Square::E2), 0, 0, Move::isCastleMask)},
        {"from an empty square", Move::Make(Square::D4, Square::D5)},
        {"onto the border", Move::Make(ToInt(Square::H1), 29)},
        {"past the array", Move::Make(ToInt(Square::A1), 125)},
        {"capture of nothing", Move::Make(ToInt(Square::A1), ToInt(Square::A5), 10)},
        {"quiet move onto a piece", Move::Make(Square::A1, Square::E1)},
        {"promotion to index 14", Move::Make(ToInt(Square::A1), ToInt(Square::A2), 0, 14)},
        {"en passant without a pawn",
         Move::Make(ToInt(Square::A1), ToInt(Square::B2), 0, 0, Move::isEnPassantMask)},
    };
    for (const Case& c : cases) {
        // The kind of exception differs from case to case, so any is accepted; what matters is
        // that nothing was changed before it was thrown.
        EXPECT_ANY_THROW(board.DoMove(c.move)) << c.name;
        EXPECT_EQ(BoardState::Of(board), before) << c.name;
    }
    // The loop above already requires the throw, so this block looks at the message alone.
    try {
        board.DoMove(cases[0].move);
    } catch (const IllegalArgumentException& error) {
        EXPECT_STREQ(error.what(), "Castling ToSq must have one of values C1, C8, G1, G8.");
    }

    // Castling rights the FEN grants without the rook: the generated move is refused.
    Board noRook("4k3/8/8/8/8/8/8/4K3 w K - 0 1");
    const BoardState noRookBefore = BoardState::Of(noRook);
    EXPECT_THROW(noRook.DoMove(FindMove(noRook, "e1g1")), IllegalArgumentException);
    EXPECT_EQ(BoardState::Of(noRook), noRookBefore);

    // A board without the mover's king cannot make moves.
    Board noKing("4k3/8/8/8/8/8/4P3/8 w - - 0 1");
    EXPECT_THROW(noKing.DoMove(FindMove(noKing, "e2e3")), std::out_of_range);
    // The failed move must not leave a record that a later UndoMove would try to replay.
    EXPECT_EQ(noKing.History().size(), 0u);
}

}  // namespace
