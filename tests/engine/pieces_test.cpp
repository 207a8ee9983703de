/*
 * Covers the parts a board is built from: the piece kinds with their index, label and value, the
 * PieceList that groups pieces by index, the PieceFactory that reuses them, and the Bitboard.
 * Indices 1 to 6 are White's pawn to king and 7 to 12 Black's in the same order, and lists and
 * pools are keyed by them. A PieceList stores plain pointers, so whoever created the pieces must
 * keep them alive. Removed pieces go back to the factory's pool for their index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Bitboard.h"
#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/Pieces.h"
#include "tests/engine/BoardTestAccess.h"

namespace {

using namespace Assets::Project::ChessEngine;
using namespace Assets::Project::ChessEngine::Pieces;
using Exceptions::IllegalArgumentException;

TEST(Pieces, KindsCarryTheirFixedProperties) {
    struct Case {
        int index;
        char label;
        int value;
        bool big, major, minor;
    };
    // Big means anything but a pawn. Big pieces are then either major or minor, and the king
    // counts as major.
    for (const Case c :
         {Case{1, 'P', 100, false, false, false}, Case{2, 'N', 325, true, false, true},
          Case{3, 'B', 325, true, false, true}, Case{4, 'R', 550, true, true, false},
          Case{5, 'Q', 1000, true, true, false}, Case{6, 'K', 50000, true, true, false},
          Case{7, 'p', 100, false, false, false}, Case{12, 'k', 50000, true, true, false}}) {
        const auto piece = Piece::CreatePiece(c.index, Square::D4);
        EXPECT_EQ(piece->Index(), c.index);
        EXPECT_EQ(piece->Label(), c.label);
        EXPECT_EQ(piece->Value(), c.value);
        EXPECT_EQ(piece->Color(), c.index <= 6 ? White : Black);
        EXPECT_EQ(piece->StandsOn(), Square::D4);
        EXPECT_EQ(piece->IsBig(), c.big);
        EXPECT_EQ(piece->IsMajor(), c.major);
        EXPECT_EQ(piece->IsMinor(), c.minor);
        EXPECT_EQ(Piece::GetLabelFromPieceIndex(c.index), c.label);
        EXPECT_EQ(Piece::GetIndexFromPieceLabel(c.label), c.index);
    }
    EXPECT_EQ(Rook::GetIndex(Black), 10);
    EXPECT_EQ(Knight::GetLabel(White), 'N');
    // The base class has no index of its own and answers -1; the real numbers come from the
    // derived classes, such as 10 for a black rook, 4 + 6.
    EXPECT_EQ(Piece::GetIndex(White), -1);
}

TEST(Pieces, OffLimitsIsOneSharedSentinel) {
    OffLimits* sentinel = OffLimits::Instance();
    EXPECT_EQ(sentinel, OffLimits::Instance());
    EXPECT_EQ(sentinel->Kind(), PieceKind::OffLimits);
    EXPECT_EQ(sentinel->Color(), Both);
    EXPECT_EQ(sentinel->StandsOn(), Square::None);
    EXPECT_EQ(sentinel->Index(), -1);
    EXPECT_EQ(sentinel->Label(), 'X');
    const Board first;
    const Board second;
    // Squares 0 and 119 belong to the border around the playing area. All boards share one
    // sentinel there, so code can recognise the border by comparing pointers.
    EXPECT_EQ(first.PieceAt(0), sentinel);
    EXPECT_EQ(second.PieceAt(119), sentinel);
    // An empty playing square is null and not the sentinel; mixing the two up would confuse a free
    // square with the edge.
    EXPECT_EQ(first.PieceAt(Square::E4), nullptr);
}

TEST(Pieces, IndicesAndLabelsOutsideTheTablesAreRefused) {
    // These are the values just outside 1 to 12, and the sentinel's index -1.
    for (const int index : {0, 13, -1}) {
        try {
            Piece::GetColorFromPieceIndex(index);
            FAIL() << index;
        } catch (const IllegalArgumentException& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Illegal PieceIndex provided = " + std::to_string(index));
        }
        EXPECT_THROW(Piece::GetTypeFromPieceIndex(index), IllegalArgumentException);
        EXPECT_THROW(Piece::GetLabelFromPieceIndex(index), IllegalArgumentException);
        EXPECT_THROW(Piece::CreatePiece(index, Square::A1), IllegalArgumentException);
    }
    // X is the label the border sentinel shows, but it names no piece that could be created.
    for (const char label : {'x', 'X', ' ', '\0'}) {
        try {
            Piece::GetIndexFromPieceLabel(label);
            FAIL() << label;
        } catch (const IllegalArgumentException& error) {
            EXPECT_TRUE(error.HasDefaultMessage());
        }
    }
}

TEST(PieceList, RemovingMovesTheLastPieceIntoTheGap) {
    Knight first(White, Square::B1), second(White, Square::G1), third(White, Square::C3);
    PieceList list;
    list.AddPiece(&first);
    list.AddPiece(&second);
    list.AddPiece(&third);
    // The last knight takes the freed first place, so no other entries have to shift. The order of
    // a row is therefore not stable, and a loop that removes pieces while walking over it could
    // skip one.
    list.RemovePiece(&first);
    ASSERT_EQ(list.GetPieceCount(2), 2);
    std::vector<Piece*> row;
    for (Piece* piece : list.GetList(2)) {
        row.push_back(piece);
    }
    EXPECT_EQ(row, (std::vector<Piece*>{&third, &second}));
}

TEST(PieceList, AnEleventhPieceOfOneIndexIsAnError) {
    // The pieces are owned here because the list never deletes them.
    std::vector<std::unique_ptr<Piece>> queens;
    PieceList list;
    for (int n = 0; n < Constants::MaxSamePieceCount; ++n) {
        queens.push_back(Piece::CreatePiece(5, Square::A1 + n));
        list.AddPiece(queens.back().get());
    }
    queens.push_back(Piece::CreatePiece(5, Square::H8));
    EXPECT_THROW(list.AddPiece(queens.back().get()), std::out_of_range);
    // The refused piece must not be counted, or later loops over the row would read past its end.
    EXPECT_EQ(list.GetPieceCount(5), Constants::MaxSamePieceCount);
}

TEST(PieceFactory, RecyclesIdlePiecesOldestFirst) {
    PieceFactory factory;
    Piece* older = factory.CreatePiece(11, Square::D8);
    Piece* newer = factory.CreatePiece(11, Square::E8);
    ASSERT_NE(older, newer);
    factory.DeletePiece(older);
    factory.DeletePiece(newer);
    // Deleting null does nothing, so the pool still holds two pieces.
    factory.DeletePiece(nullptr);
    EXPECT_EQ(factory.IdleCount(11), 2);
    Piece* reused = factory.CreatePiece(11, Square::A5);
    // The pool works as a queue: the piece returned first is handed out first, and its square is
    // set anew.
    EXPECT_EQ(reused, older);
    EXPECT_EQ(reused->StandsOn(), Square::A5);
    EXPECT_EQ(factory.CreatePiece(11, Square::B5), newer);
    // The pool is empty by now, so a third object is created, which brings CreatedCount to 3.
    EXPECT_NE(factory.CreatePiece(11, Square::C5), newer);
    EXPECT_EQ(factory.CreatedCount(), 3u);
}

TEST(PieceFactory, BoardReturnsRemovedPawnToItsPool) {
    Board board("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    const Piece* pawn = board.PieceAt(Square::E2);
    BoardTestAccess::RemovePiece(board, Square::E2);
    EXPECT_EQ(BoardTestAccess::Factory(board).IdleCount(1), 1);
    BoardTestAccess::AddPiece(board, 1, Square::D3);
    // The very same object comes back on d3. A pointer kept from before the removal stays valid
    // but may describe another square, so it must not be taken for the old pawn.
    EXPECT_EQ(board.PieceAt(Square::D3), pawn);
    EXPECT_EQ(pawn->StandsOn(), Square::D3);
    EXPECT_NO_THROW(board.CheckIntegrity());
}

TEST(Bitboard, SettingClearingAndReading) {
    Bitboard bits;
    bits.SetBit(ToInt(Square::A1));
    EXPECT_EQ(bits.Value(), 1u);
    // SetBit and ClearBit take a board square with the border counted in, while IsSet takes a bit
    // from 0 to 63. A1 is thus square 21 but bit 0, and H8 is square 98 but bit 63.
    EXPECT_TRUE(bits.IsSet(0));
    bits.SetBit(ToInt(Square::H8));
    EXPECT_TRUE(bits.IsSet(63));
    EXPECT_EQ(bits.CountBit(), 2);
    bits.ClearBit(ToInt(Square::A1));
    EXPECT_FALSE(bits.IsSet(0));
    EXPECT_EQ(bits.Value(), std::uint64_t{1} << 63);
}

TEST(Bitboard, PositionsOutsideTheBoardAreRefused) {
    struct Case {
        const char* name;
        std::function<void(Bitboard&)> call;
        const char* message;
    };
    // Squares off the playing area, such as 20, 99 or 500, are first translated to 64, so the
    // message names 64 and not the argument. IsSet translates nothing and reports -1 as it was
    // given.
    const Case cases[] = {
        {"SetBit(20)", [](Bitboard& b) { b.SetBit(20); },
         "Bitboard has indexes of range [0..63], provided: 64"},
        {"ClearBit(99)", [](Bitboard& b) { b.ClearBit(99); },
         "Bitboard has indexes of range [0..63], provided: 64"},
        {"SetBit(500)", [](Bitboard& b) { b.SetBit(500); },
         "Bitboard has indexes of range [0..63], provided: 64"},
        {"IsSet(64)", [](Bitboard& b) { b.IsSet(64); },
         "Bitboard has indexes of range [0..63], provided: 64"},
        {"IsSet(-1)", [](Bitboard& b) { b.IsSet(-1); },
         "Bitboard has indexes of range [0..63], provided: -1"},
    };
    for (const Case& c : cases) {
        // Starting from 42 instead of an empty board shows if a refused call still changed a bit.
        Bitboard bits(42);
        try {
            c.call(bits);
            ADD_FAILURE() << c.name;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        EXPECT_EQ(bits.Value(), 42u) << c.name;
    }
}

TEST(Bitboard, PrintsRankEightFirst) {
    Bitboard bits;
    bits.SetBit(ToInt(Square::A1));
    bits.SetBit(ToInt(Square::H8));
    // Bit 0 is printed last but for its rank: a1 opens the bottom line and h8 ends the top one, as
    // on a diagram seen from White's side.
    EXPECT_EQ(bits.ToString(),
              "\nBitboard: \n\n-------X\n--------\n--------\n--------\n--------\n--------\n"
              "--------\nX-------\n\n\n");
}

}  // namespace
