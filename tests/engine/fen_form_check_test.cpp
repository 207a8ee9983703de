/*
 * Checks the FEN validator CheckFenForm from both sides. A well-formed text must give
 * std::nullopt, and a Board built from the same text must then hold the side, castling rights and
 * en passant square as written, which ties acceptance to what the reader really does. A malformed
 * text must give a reason, matched by a part of its wording that points at the faulty field. The
 * bench positions go through the validator as well, so a badly written one fails here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Board.h"
#include "engine/FenFormCheck.h"
#include "engine/SearchBench.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

TEST(FenFormCheck, AcceptsWellFormedTextsAndTheBoardReadsThemAsWritten) {
    // Several entries sit on a limit: 1000000 in both counters, ten queens of one colour (8 + 2),
    // and a rank written as "44", whose digits add up to 8. A board without kings passes as well,
    // since form is judged here and not whether the position can be played.
    const struct {
        const char* fen;
        Color onTurn;
        // One bit per right, 15 for all four. K and q together give 9, which leaves 6 for Q and k.
        // The order of the letters does not matter: "qkQK" is 15 too.
        int castlePerm;
        // Index in the 120-entry board, taken as int so that it compares directly with ToInt.
        int enPassant;
    } cases[] = {
        {EngineTests::StartFen, White, 15, ToInt(Square::None)},
        {"8/8/8/8/8/8/8/8 w - - 0 1", White, 0, ToInt(Square::None)},
        {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w Kq e6 0 2", White, 9,
         ToInt(Square::E6)},
        {"4k3/8/8/8/4P3/8/8/4K3 b qkQK e3 12 345", Black, 15, ToInt(Square::E3)},
        {"4k3/8/8/8/8/8/8/4K3 w - - 1000000 1000000", White, 0, ToInt(Square::None)},
        {"4k3/8/8/8/8/8/8/44 w - - 0 0", White, 0, ToInt(Square::None)},
        {"QQQQQQQQ/QQ6/8/8/8/8/qqqqqqqq/qqK3k1 b - - 0 1", Black, 0, ToInt(Square::None)},
    };
    for (const auto& c : cases) {
        // Checked before the board is built from the same text, so a failure shows whether the
        // validator or the reader disagrees.
        EXPECT_EQ(CheckFenForm(c.fen), std::nullopt) << c.fen;
        const Board board(c.fen);
        EXPECT_EQ(board.OnTurn(), c.onTurn) << c.fen;
        EXPECT_EQ(board.CastlePerm(), c.castlePerm) << c.fen;
        EXPECT_EQ(ToInt(board.EnPassant()), c.enPassant) << c.fen;
    }
    // Every position the game offers for practice is well formed.
    for (const BenchPosition& position : StandardBenchPositions()) {
        EXPECT_EQ(CheckFenForm(position.Fen), std::nullopt) << position.Name;
    }
}

TEST(FenFormCheck, RefusesMalformedTextsNamingTheFieldAtFault) {
    // Ranks are named from 8 downwards, as the text runs: "36" in the fifth group is rank 4 with 3
    // + 6 = 9 squares, and the empty group after the third is rank 5. The piece count adds up over
    // the whole placement, 8 + 4 = 12 for 'p', though each of those ranks is 8 wide. A doubled
    // space is reported as spacing, not as a seventh field. The 26-digit move number fits no
    // 64-bit integer, yet it must be called too large rather than not a number.
    const struct {
        std::string fen;
        const char* reason;  // expected part of the reason
    } cases[] = {
        {"", "the FEN is empty"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "has 4 fields instead of 6"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
         "has 7 fields instead of 6"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR  w KQkq - 0 1", "single spaces"},
        {" 8/8/8/8/8/8/8/8 w - - 0 1", "single spaces"},
        {"8/8/8/8/8/8/8/8 w - - 0 1 ", "single spaces"},
        // The reader would shift these pieces into the next rank.
        {"rnbqkbnrp/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 8 of the placement describes 9 squares instead of 8"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1",
         "rank 1 of the placement describes 7 squares instead of 8"},
        {"rnbqkbnr/pppppppp/8/8/36/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 4 of the placement describes 9 squares"},
        {"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "the placement has 7 ranks instead of 8"},
        {"rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "the placement has 9 ranks instead of 8"},
        {"rnbqkbnr/pppppppp/8//8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 5 of the placement is empty"},
        {"rnbqkbxr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 8 of the placement holds 'x'"},
        {"rnbqkbnr/pppppppp/8/8/8/9/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 3 of the placement holds '9'"},
        {"rnbqkbnr/pppppppp/8/8/8/08/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "rank 3 of the placement holds '0'"},
        {std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN\x01 w KQkq - 0 1"),
         "rank 1 of the placement holds code 0x01"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPbqkbnr/ppppKBNR w KQkq - 0 1",
         "the placement holds 12 times 'p'; a board holds at most 10 pieces of one kind"},
        // The reader takes any side but "w" for Black.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
         "the side to move \"x\" is neither w nor b"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W KQkq - 0 1", "side to move \"W\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR wb KQkq - 0 1", "side to move \"wb\""},
        // The reader skips castling letters it does not know.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
         "the castling field \"KQxq\" holds 'x'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w -K - 0 1", "castling field \"-K\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1",
         "the castling field \"KK\" names 'K' twice"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1", "names 'K' twice"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1",
         "the en-passant field \"e4\" is neither - nor a square on rank 3 or 6"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq i3 0 1", "en-passant field \"i3\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq E3 0 1", "en-passant field \"E3\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e33 0 1", "en-passant field \"e33\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",
         "the half-move clock \"-1\" is not a whole number of zero or more"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - +3 1", "half-move clock \"+3\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1.5",
         "the move number \"1.5\" is not a whole number"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x", "move number \"x\""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1000001 1",
         "the half-move clock \"1000001\" is larger than 1000000"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 99999999999999999999999999",
         "the move number \"99999999999999999999999999\" is larger than 1000000"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> reason = CheckFenForm(c.fen);
        // Must stop the test here: the next line dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(reason.has_value()) << c.fen;
        // A substring search, because many entries give just a piece of the sentence, such as
        // "names 'K' twice".
        EXPECT_NE(reason->find(c.reason), std::string::npos) << c.fen << " -> " << *reason;
    }
}

}  // namespace
