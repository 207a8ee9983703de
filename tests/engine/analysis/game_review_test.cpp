/*
 * Checks the review of a whole game: the mark each move gets, the evaluation after it, the texts
 * for both, and how a run reports progress, refuses bad input and stops early. The tests write
 * games as SAN, turn them into engine moves with MovesOf and hand these to GameReview::Run
 * together with the starting position. The searches run to a fixed depth, so no test depends on a
 * time limit.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Pgn.h"
#include "engine/San.h"
#include "engine/analysis/GameReview.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;
namespace Analysis = Assets::Project::ChessEngine::Analysis;

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// SAN only has meaning in a given position, so each text is read on the board as the moves before
// it left it, and the board is advanced before the next one is read.
std::vector<Engine::Move> MovesOf(const std::string& fen, const std::vector<std::string>& sans) {
    Engine::Board board(fen);
    std::vector<Engine::Move> moves;
    for (const std::string& san : sans) {
        const auto move = Engine::FromSan(board, san);
        EXPECT_TRUE(move.has_value()) << san;
        moves.push_back(*move);
        board.DoMove(*move);
    }
    return moves;
}

Analysis::ReviewSettings AtDepth(int depth) {
    Analysis::ReviewSettings settings;
    settings.depth = depth;
    settings.hashMegabytes = 8;
    return settings;
}

TEST(GameReview, AQueenLeftEnPriseIsABlunderAndTheCaptureIsNot) {
    const auto moves = MovesOf(StartFen, {"e4", "e5", "Nf3", "Qg5", "Nxg5", "Nc6", "Nf3"});
    std::vector<std::pair<int, int>> progress;
    const auto reviewed = Analysis::GameReview::Run(
        StartFen, moves, AtDepth(8),
        [&progress](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_EQ(reviewed.size(), moves.size());
    // Moves are indexed from 0 for both sides together: e4, e5, Nf3, Qg5 puts Black's second move
    // at index 3.
    const Analysis::ReviewedMove& blunder = reviewed[3];
    EXPECT_EQ(blunder.san, "Qg5");
    EXPECT_EQ(blunder.moveNumber, 2);
    EXPECT_FALSE(blunder.whiteMoved);
    EXPECT_EQ(blunder.mark, Analysis::MoveMark::Blunder);
    EXPECT_FALSE(blunder.bestSan.empty());
    EXPECT_NE(blunder.best, blunder.move);
    // Evaluations are from White's side, so Black's loss of the queen shows as a large positive
    // number.
    EXPECT_GT(blunder.after.centipawns, 500);
    const Analysis::ReviewedMove& capture = reviewed[4];
    EXPECT_EQ(capture.san, "Nxg5");
    EXPECT_EQ(capture.mark, Analysis::MoveMark::None);
    // The better move is named for the blunder above, but stays empty for this unmarked one.
    EXPECT_TRUE(capture.bestSan.empty());
    // In a position this lost, Black's later moves cost nothing that matters.
    EXPECT_EQ(reviewed[5].mark, Analysis::MoveMark::None);
    // Seven moves give eight reports, one more than there are moves, and the last one reads 8 of
    // 8.
    ASSERT_EQ(progress.size(), moves.size() + 1);
    EXPECT_EQ(progress.back(), std::make_pair(8, 8));
}

TEST(GameReview, AGameOfStockfishAgainstItselfHasNoBlunder) {
    std::ifstream in(std::string(KESTRIX_ANALYSIS_FIXTURES) + "/stockfish_self_play.pgn");
    std::ostringstream text;
    text << in.rdbuf();
    const Engine::PgnGame game = Engine::ReadPgn(text.str());
    // Guards the loop below, which would pass without checking anything if the game came out
    // empty.
    ASSERT_GT(game.moves.size(), 80u);
    const auto moves = MovesOf(StartFen, game.moves);
    const auto reviewed = Analysis::GameReview::Run(StartFen, moves, AtDepth(8));
    ASSERT_EQ(reviewed.size(), moves.size());
    for (const Analysis::ReviewedMove& move : reviewed) {
        EXPECT_NE(move.mark, Analysis::MoveMark::Blunder)
            << move.moveNumber << (move.whiteMoved ? ". " : "... ") << move.san;
    }
}

TEST(GameReview, AMateInThreeIsShownFromTheMoveThatAllowsIt) {
    // After 1... a2 White mates: Nh6+ (double check) Kh8, Qg8+ Rxg8, Nf7#.
    const std::string fen = "5rk1/5Npp/4Q3/8/8/p7/6PP/6K1 b - - 0 1";
    const auto moves = MovesOf(fen, {"a2", "Nh6+", "Kh8", "Qg8+", "Rxg8", "Nf7#"});
    const auto reviewed = Analysis::GameReview::Run(fen, moves, AtDepth(8));
    ASSERT_EQ(reviewed.size(), 6u);
    // The number counts the white moves still to be played. After a2 these are Nh6+, Qg8+ and
    // Nf7#, so #3; Nh6+ leaves two, and Black's reply Kh8 uses up none, so #2 appears twice. The
    // mating move itself leaves #0.
    const char* expected[] = {"#3", "#2", "#2", "#1", "#1", "#0"};
    for (std::size_t i = 0; i < reviewed.size(); ++i) {
        EXPECT_EQ(reviewed[i].after.Text(), expected[i]) << reviewed[i].san;
    }
    EXPECT_EQ(reviewed[0].moveNumber, 1);
    EXPECT_FALSE(reviewed[0].whiteMoved);
    // The move number rises after Black's move, so White's reply to 1... a2 is already move 2.
    EXPECT_EQ(reviewed[1].moveNumber, 2);
    // Black, a queen down, was lost anyway; the forced moves that follow cost nothing.
    for (std::size_t i = 1; i < reviewed.size(); ++i) {
        EXPECT_EQ(reviewed[i].mark, Analysis::MoveMark::None) << reviewed[i].san;
    }
}

TEST(GameReview, EvaluationTextsAndMarks) {
    struct Case {
        Analysis::WhiteEvaluation evaluation;
        const char* text;
        const char* pgn;
    };
    // The two texts differ only in the plus sign, which PgnText leaves out. The case of -5 matters
    // because its whole part is zero: the minus must still appear, as in "-0.05". For mates the
    // last flag gives the sign, true for White mating and false for "#-2".
    const Case cases[] = {
        {{false, 35, 0, false}, "+0.35", "0.35"},     {{false, -210, 0, false}, "-2.10", "-2.10"},
        {{false, 0, 0, false}, "0.00", "0.00"},       {{false, -5, 0, false}, "-0.05", "-0.05"},
        {{false, 1234, 0, false}, "+12.34", "12.34"}, {{true, 0, 3, true}, "#3", "#3"},
        {{true, 0, 2, false}, "#-2", "#-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.evaluation.Text(), c.text);
        EXPECT_EQ(c.evaluation.PgnText(), c.pgn);
    }
    // These losses are shares of the expected score, not centipawns. The samples place the lower
    // bound of an inaccuracy above 0.05 and no higher than 0.08.
    EXPECT_EQ(Analysis::MarkForLoss(0.05), Analysis::MoveMark::None);
    EXPECT_EQ(Analysis::MarkForLoss(0.08), Analysis::MoveMark::Inaccuracy);
    EXPECT_EQ(Analysis::MarkForLoss(0.15), Analysis::MoveMark::Mistake);
    EXPECT_EQ(Analysis::MarkForLoss(0.5), Analysis::MoveMark::Blunder);
    EXPECT_EQ(Analysis::MarkText(Analysis::MoveMark::Inaccuracy), "?!");
    EXPECT_EQ(Analysis::MarkNag(Analysis::MoveMark::Blunder), 4);
    // A piece is a lot when level, little when already eight pawns down.
    const auto loss = [](int from, int to) {
        return Analysis::WhiteExpectedScore({false, from, 0, false}) -
               Analysis::WhiteExpectedScore({false, to, 0, false});
    };
    // Both calls drop 300 centipawns, yet only the fall from level play reaches the blunder
    // threshold. The expected score must therefore flatten out towards lopsided evaluations.
    EXPECT_GE(loss(0, -300), Analysis::MarkThresholds::Blunder);
    EXPECT_LT(loss(-800, -1100), Analysis::MarkThresholds::Inaccuracy);
}

TEST(GameReview, RefusesIllegalMovesAndStopsWhenAsked) {
    Engine::Board board(StartFen);
    const auto e4 = MovesOf(StartFen, {"e4"});
    // e4 twice in a row: the second is Black's turn and not a black move.
    const std::vector<Engine::Move> illegal = {e4[0], e4[0]};
    EXPECT_THROW(Analysis::GameReview::Run(StartFen, illegal, AtDepth(2)), std::invalid_argument);
    EXPECT_THROW(Analysis::GameReview::Run("not a position", e4, AtDepth(2)),
                 std::invalid_argument);

    std::atomic<bool> stop{false};
    const auto moves = MovesOf(StartFen, {"e4", "e5", "Nf3", "Nc6", "Bb5"});
    // The progress callback raises the flag that Run is watching once three steps are done, so the
    // stop arrives in the middle of the run without a second thread.
    const auto reviewed = Analysis::GameReview::Run(
        StartFen, moves, AtDepth(4), [&stop](int done, int) { stop = done >= 3; }, &stop);
    // A stopped run returns a shorter list instead of throwing. The exact length is left open, so
    // callers must not expect one entry for each move.
    EXPECT_LT(reviewed.size(), moves.size());
}

}  // namespace
