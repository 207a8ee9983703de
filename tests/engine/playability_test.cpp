/*
 * Checks how unplayable chess positions are refused, at three levels. CheckPlayable judges a
 * finished board, NormalisePosition first drops castling rights and en-passant squares that no
 * piece backs, and FenRefusalReason starts from the raw FEN text. The first two give an empty
 * optional for a playable position and a full sentence otherwise; the third names the fault
 * without the lead-in and the full stop. Messages are compared whole, so a change of wording in
 * the engine has to be made here as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Board.h"
#include "engine/FenRefusal.h"
#include "engine/Playability.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

TEST(Playability, ReasonsForPositionsThatCannotBePlayed) {
    struct Case {
        const char* fen;
        const char* reason;  // null: playable
    };
    // The limits are probed from both sides. Nine white knights and one pawn make 10 and pass; ten
    // knights and one pawn make 11 and are refused, as are three black knights with eight pawns.
    // On the ten-wide board h1 is 28, so i1 becomes 29, which has no square name and is printed as
    // a number. Where both colours have eight kings, the white ones are reported.
    for (const Case c : {
             Case{EngineTests::StartFen, nullptr},
             Case{EngineTests::KiwipeteFen, nullptr},
             Case{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", nullptr},
             Case{"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", nullptr},
             Case{"8/8/8/8/8/8/8/8 w - - 0 1", "Position not playable: no white king."},
             Case{"8/8/8/8/8/8/8/4K3 w - - 0 1", "Position not playable: no black king."},
             Case{"4k3/8/8/8/8/8/8/3KK3 w - - 0 1",
                  "Position not playable: more than one white king."},
             Case{"4k3/8/8/8/8/8/8/4K2P w - - 0 1",
                  "Position not playable: pawn on the first or last rank (h1)."},
             Case{"p3k3/8/8/8/8/8/8/4K3 w - - 0 1",
                  "Position not playable: pawn on the first or last rank (a8)."},
             // Every promotion adds to the list of its kind, and a list holds ten pieces.
             Case{"4k3/8/8/8/8/1P6/NNNNNNNN/N3K3 w - - 0 1", nullptr},
             Case{"4k3/8/8/8/8/1P6/NNNNNNNN/NN2K3 w - - 0 1",
                  "Position not playable: more than 10 white knights counting the pawns that may "
                  "promote."},
             Case{"4k3/pppppppp/8/8/8/8/nnn5/4K3 b - - 0 1",
                  "Position not playable: more than 10 black knights counting the pawns that may "
                  "promote."},
             Case{"4k3/8/8/8/8/8/8/4K3 w K - 0 1",
                  "Position not playable: castling right K without the white king on e1 and rook "
                  "on h1."},
             Case{"r3k3/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                  "Position not playable: castling right k without the black king on e8 and rook "
                  "on h8."},
             Case{"4k3/8/8/8/8/8/8/4K3 w - e6 0 1",
                  "Position not playable: en-passant square e6 without a pawn that has just made "
                  "its double step."},
             Case{"4k3/4p3/8/4p3/8/8/8/4K3 w - e6 0 1",  // the pawn's start square is not empty
                  "Position not playable: en-passant square e6 without a pawn that has just made "
                  "its double step."},
             Case{"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1",
                  "Position not playable: en-passant square e3 without a pawn that has just made "
                  "its double step."},
             Case{"4k3/8/8/8/8/8/8/4K3 w - i1",
                  "Position not playable: en-passant square 29 without a pawn that has just made "
                  "its double step."},
             Case{"kkkkkkkk/8/8/8/8/8/8/KKKKKKKK w - - 0 1",
                  "Position not playable: more than one white king."},
             Case{"8/8/8/8/8/8/3k4/4K3 b - - 0 1",
                  "Position not playable: the kings stand on touching squares (e1 and d2)."},
             Case{"4k2R/8/8/8/8/8/8/4K3 b - - 0 1", nullptr},
             Case{"4k2R/8/8/8/8/8/8/4K3 w - - 0 1",
                  "Position not playable: the side not to move is in check."},
         }) {
        // The constructor takes boards without kings, pawns on the last rank and even a FEN that
        // ends after the en-passant field, so these faults are left for CheckPlayable to find.
        const Board board(c.fen);
        const std::optional<std::string> reason = CheckPlayable(board);
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.fen << ": " << reason.value_or("");
        } else {
            // The fallback text equals none of the expected reasons, so a position accepted by
            // mistake shows as a readable mismatch.
            EXPECT_EQ(reason.value_or("playable"), c.reason) << c.fen;
        }
    }
    // A board built without a FEN has no side to move, a state the table cannot reach because its
    // FENs all name w or b.
    EXPECT_EQ(CheckPlayable(Board()).value_or(""), "Position not playable: no side to move.");
}

TEST(Playability, NormalisingDropsWhatNothingBacks) {
    // Two of the four claimed rights are backed: K by the rook on h1 and q by the rook on a8. Q
    // has no rook on a1, k has none on h8, and no pawn can have passed over e6.
    Board board("r3k3/8/8/8/8/8/8/4K2R w KQkq e6 0 1");
    EXPECT_FALSE(NormalisePosition(board).has_value());
    EXPECT_EQ(board.CastlePerm(), WhiteKingCastling | BlackQueenCastling);
    EXPECT_EQ(board.EnPassant(), Square::None);
    // The stored key has to follow the dropped rights and square; otherwise tables indexed by it
    // would treat this board as another position.
    EXPECT_EQ(board.StateKey(), board.CalculateStateKey());
    EXPECT_NO_THROW(board.CheckIntegrity());

    Board sound(EngineTests::KiwipeteFen);
    const std::uint64_t key = sound.StateKey();
    EXPECT_FALSE(NormalisePosition(sound).has_value());
    // 15 is all four castling bits set: a position whose rights are backed passes through with
    // rights and key untouched.
    EXPECT_EQ(sound.CastlePerm(), 15);
    EXPECT_EQ(sound.StateKey(), key);

    Board kingless("8/8/8/8/8/8/8/4K3 w KQkq - 0 1");
    EXPECT_EQ(NormalisePosition(kingless).value_or(""), "Position not playable: no black king.");
    // The rights are dropped even though the position is refused, so a caller must expect a
    // changed board after a refusal too.
    EXPECT_EQ(kingless.CastlePerm(), 0);
}

TEST(Playability, TheReasonForAPersonNamesTheFaultWithoutTheLeadIn) {
    // Faults in the text, such as nine pawns on rank 2 or a missing field, stand beside faults in
    // the position, because both reach the user through the same function. The last case has a
    // control byte as the side to move, which must come back spelled out as \x1B.
    const struct {
        const char* fen;
        const char* reason;  // null: playable
    } cases[] = {
        {EngineTests::StartFen, nullptr},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1",
         "castling right K without the white king on e1 and rook on h1"},
        {"4k3/8/8/8/8/8/PPPPPPPPP/4K3 w - - 0 1",
         "rank 2 of the placement describes 9 squares instead of 8"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0",
         "the FEN has 5 fields instead of 6 (placement, side to "
         "move, castling, en passant, half-move clock, move number)"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "more than one white king"},
        {"4k3/8/8/8/8/8/8/4K3 \x1b - - 0 1", "the side to move \"\\x1B\" is neither w nor b"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> reason = FenRefusalReason(c.fen);
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.fen << ": " << reason.value_or("");
        } else {
            EXPECT_EQ(reason.value_or("playable"), c.reason) << c.fen;
        }
    }
    EXPECT_EQ(RefusalReasonText("Position not playable: no black king."), "no black king");
}

}  // namespace
