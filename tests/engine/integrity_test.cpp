/*
 * Checks that CheckIntegrity passes sound boards and names the fault on damaged ones. A case
 * starts from a FEN, may spoil one piece of the board's redundant state through BoardTestAccess or
 * the piece list, and expects the message of the check that catches it. The texts are compared
 * whole, so rewording a message or reordering the checks can fail these cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/pieces/Knight.h"
#include "tests/engine/BoardTestAccess.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using Exceptions::BoardIntegrityException;

// Turns the outcome into text, "ok" for no exception, so that sound and damaged boards compare the
// same way.
std::string FailureOf(const Board& board) {
    try {
        board.CheckIntegrity();
    } catch (const BoardIntegrityException& error) {
        return error.what();
    }
    return "ok";
}

TEST(Integrity, SoundBoardsPass) {
    for (const char* fen :
         {EngineTests::StartFen, EngineTests::KiwipeteFen, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
          "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1"}) {
        EXPECT_EQ(FailureOf(Board(fen)), "ok") << fen;
    }
}

TEST(Integrity, FirstDisagreementIsReported) {
    struct Case {
        const char* name;
        const char* fen;
        // Left empty where the FEN itself already describes a board that must fail.
        std::function<void(Board&)> spoil;
        std::string message;
    };
    // Expected where the check gives no text of its own.
    const std::string defaultMessage =
        "Exception of type 'Assets.Project.ChessEngine.Exceptions.BoardIntegrityException' was "
        "thrown.";
    // Static, so the lambda below can name it without a capture, and it outlives the boards that
    // hold its address.
    static Assets::Project::ChessEngine::Pieces::Knight stray(White, Square::D4);
    const Case cases[] = {
        {"listed piece moved away", EngineTests::StartFen,
         [](Board& b) { b.PieceList().RowOf(2)[0]->SetSquare(Square::D4); }, defaultMessage},
        {"unlisted piece on a square", EngineTests::StartFen,
         [](Board& b) { BoardTestAccess::PieceSlot(b, Square::D4) = &stray; }, defaultMessage},
        {"pawn bit over a rook", EngineTests::StartFen,
         [](Board& b) { BoardTestAccess::Pawns(b, White).SetBit(Square::A1); },
         "Bitboard pawn count inequality"},
        {"pawn bit moved", EngineTests::StartFen,
         [](Board& b) {
             // One bit is cleared and another set, so the count stays at 8 and the check of single
             // squares has to find the fault. Setting a bit alone would end at the count. Square 1
             // is b1 in the 64-square numbering, where a knight stands.
             BoardTestAccess::Pawns(b, White).ClearBit(Square::A2);
             BoardTestAccess::Pawns(b, White).SetBit(Square::B1);
         },
         "Bitboard bit set on square 1, unexpected square content "
         "Assets.Project.ChessEngine.Pieces.Knight found"},
        {"pawn bit over an empty square", EngineTests::StartFen,
         [](Board& b) {
             BoardTestAccess::Pawns(b, Black).ClearBit(Square::A7);
             // a6 is rank index 5 and file index 0, so 5 * 8 + 0 = 40 in the message.
             BoardTestAccess::Pawns(b, Black).SetBit(Square::A6);
         },
         "Bitboard bit set on square 40, unexpected square content empty square found"},
        {"material", EngineTests::StartFen,
         [](Board& b) { BoardTestAccess::Material(b, Black) += 1; }, "Material inequality"},
        {"side to move", EngineTests::StartFen, [](Board& b) { BoardTestAccess::OnTurn(b) = Both; },
         "Player on turn can be either white or black, found 2"},
        {"key", EngineTests::StartFen, [](Board& b) { BoardTestAccess::StateKey(b) ^= 1; }, "key"},
        {"en passant with white to move on rank 3",
         "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1",
         {},
         "EnPassant square illegal."},
        {"kings", "8/8/8/8/8/8/8/8 w - - 0 1", {}, "King position inconsistency"},
        {"king square moved", EngineTests::StartFen,
         [](Board& b) { BoardTestAccess::King(b, Black) = Square::D8; },
         "King position inconsistency"},
        {"king square off the array", EngineTests::StartFen,
         [](Board& b) { BoardTestAccess::King(b, White) = ToSquare(5000); },
         "King position inconsistency"},
    };
    for (const Case& c : cases) {
        // A fresh board per case, so no damage carries over to the next.
        Board board(c.fen);
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.spoil) {
            c.spoil(board);
        }
        const std::string failure = FailureOf(board);
        // "key" stands in for a message that holds both keys. It is built after the damage, from
        // the recalculated key and the stored one.
        if (c.message == "key") {
            EXPECT_EQ(failure, "Expected state key " + std::to_string(board.CalculateStateKey()) +
                                   ", found " + std::to_string(board.StateKey()))
                << c.name;
        } else {
            EXPECT_EQ(failure, c.message) << c.name;
        }
    }
    // A default-made board has Both, which is 2, as its side to move.
    EXPECT_EQ(FailureOf(Board()), "Player on turn can be either white or black, found 2");
}

}  // namespace
