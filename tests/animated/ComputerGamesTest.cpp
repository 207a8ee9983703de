// The computer against itself in "BvsBFinalAnim" at a hundredfold game time: whole games end
// with their result and never stall, every recorded move is legal from the start, and between
// them the games show castlings, promotions, en passant and rook captures, each walked and fought.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "AnimatedSceneFixture.h"
#include "engine/Board.h"
#include "engine/pieces/Piece.h"
#include "match/ComputerPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedTest {
namespace {

struct Seen {
    int castlings = 0, promotions = 0, enPassants = 0, rookCaptures = 0;
};

class ComputerGames : public AnimatedScene {
  protected:
    // Plays a whole game; returns its moves in move text.
    std::vector<std::string> PlayGame(int whiteDepth, int blackDepth, const std::string& fen = "") {
        Load(Content::kBvsBFinalAnimSceneName, {"Bot", "Bot", whiteDepth, blackDepth}, fen, 1);
        backend->GetRuntime().GetClock().SetTimeScale(100.0f);
        std::vector<std::string> moves;
        Controller().OnMovePlayed(
            [&moves](const Engine::Move& m) { moves.push_back(m.ToString()); });
        const bool ended = RunUntil([&] { return Controller().IsOver(); }, 60000);
        EXPECT_TRUE(ended) << "stalled after " << moves.size() << " moves (last "
                           << (moves.empty() ? "" : moves.back()) << "), botmove "
                           << Flags().botmove << ", castling " << CharacterSpawner().castlingShown
                           << ", busy " << CharacterSpawner().AnyCharacterBusy();
        EXPECT_FALSE(Controller().ResultText().empty());
        EXPECT_TRUE(WaitUntilStill());
        ExpectCharactersMatchBoard();
        return moves;
    }

    // Replays the moves from the start position, failing on the first that is not legal there.
    static void Replay(const std::vector<std::string>& moves, const std::string& fen, Seen& seen) {
        Engine::Board board(fen.empty() ? Kestrix::kStartFen : fen);
        for (const std::string& text : moves) {
            std::optional<Engine::Move> found;
            for (const Engine::Move& m : board.GenerateAllMoves())
                if (m.ToString() == text && !found)
                    found = m;
            ASSERT_TRUE(found.has_value()) << text << " is no move of " << board.ToString();
            const Engine::Move move = *found;
            const auto* mover = board.PieceAt(move.FromSq());
            seen.castlings += move.IsCastle() ? 1 : 0;
            seen.enPassants += move.IsEnPassant() ? 1 : 0;
            seen.promotions += move.PromotedPiece() ? 1 : 0;
            seen.rookCaptures +=
                move.CapturedPiece() && mover->Kind() == Engine::Pieces::PieceKind::Rook ? 1 : 0;
            ASSERT_TRUE(board.DoMove(move)) << text << " is not legal in " << board.ToString();
        }
    }
};

// Five whole games at different depths, each its own case (under the sanitizers together they take
// the better part of a minute). The games are the same on every run, so each case also checks what
// its game is there to show: castlings of both colours in one game (a later castling is walked like
// the first) and rook fights.
struct Depths {
    int white, black;
    int castlings, rookCaptures;  // at least this many in the game
};

class ComputerGamesAtDepths : public ComputerGames, public ::testing::WithParamInterface<Depths> {};

TEST_P(ComputerGamesAtDepths, TheWholeGameEndsWithItsResult) {
    Seen seen;
    const std::vector<std::string> moves = PlayGame(GetParam().white, GetParam().black);
    Replay(moves, "", seen);
    EXPECT_GE(seen.castlings, GetParam().castlings);
    EXPECT_GE(seen.rookCaptures, GetParam().rookCaptures);
}

INSTANTIATE_TEST_SUITE_P(TestOnly, ComputerGamesAtDepths,
                         ::testing::Values(Depths{1, 1, 0, 1}, Depths{2, 1, 0, 0},
                                           Depths{1, 2, 2, 0}, Depths{2, 2, 0, 0},
                                           Depths{3, 2, 0, 0}),
                         [](const auto& info) {
                             return "White" + std::to_string(info.param.white) + "Black" +
                                    std::to_string(info.param.black);
                         });

// Positions where the game comes to a move the games above need not reach.
struct Position {
    const char* name;
    const char* fen;
};

class ComputerGameFrom : public ComputerGames, public ::testing::WithParamInterface<Position> {};

TEST_P(ComputerGameFrom, TheGameGoesOnThroughTheMoveToItsEnd) {
    Seen seen;
    const std::vector<std::string> moves = PlayGame(2, 2, GetParam().fen);
    Replay(moves, GetParam().fen, seen);
    const std::string name = GetParam().name;
    if (name == "Promotion") {
        EXPECT_GE(seen.promotions, 1);
    }
    if (name == "EnPassant") {
        EXPECT_EQ(seen.enPassants, 1);
    }
    EXPECT_GT(moves.size(), 1u) << "the game went on after it";
}

INSTANTIATE_TEST_SUITE_P(TestOnly, ComputerGameFrom,
                         ::testing::Values(
                             // White's pawn promotes at once; the game then goes on to its mate.
                             Position{"Promotion", "7k/P7/8/8/8/8/8/4K3 w - - 0 1"},
                             // White's only legal move takes d5 en passant.
                             Position{"EnPassant", "8/8/4p3/3pP3/8/1q6/8/K6k w - d6 0 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A search that throws ends the game with the reason on the end panel in both scenes, rather than
// leaving a board that waits for a move that never comes.
TEST_F(AnimatedScene, AFailedSearchEndsTheMatchWithTheReasonShown) {
    for (const char* scene : {Content::kPvsPFinalAnimSceneName, Content::kBvsBFinalAnimSceneName}) {
        SCOPED_TRACE(scene);
        Platform::Log::Capture log;
        Load(scene, {"Human", "Bot"});
        auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(Controller().Players()[1].get());
        ASSERT_NE(bot, nullptr);
        bot->SetSearch([](Engine::Board&, Engine::SearchInfo&, std::string&) -> Engine::Move {
            throw std::bad_alloc();
        });
        PlayMove("e2", "e4");
        ASSERT_TRUE(RunUntil([&] { return Controller().IsOver(); }));
        EXPECT_EQ(Controller().ResultText(), "The game stopped after an error: std::bad_alloc");
        EXPECT_TRUE(log.Contains("Match loop ended by an error: std::bad_alloc"));
        EXPECT_FALSE(Controller().TakesPersonInput());
    }
}

}  // namespace
}  // namespace AnimatedTest
