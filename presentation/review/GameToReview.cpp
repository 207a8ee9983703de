/*
 * Turns PGN text into the lists the review works on, and judged moves into figures for each side.
 * FromPgn replays the game on one board, unwinds it to the start and plays it again, because each
 * notation is written from the position before its move. MoveLabel depends on the start number and
 * side stored there. FiguresOf averages MoveAccuracy and counts the marks, and FiguresText puts
 * one side's figures into words.
 */
#include "presentation/review/GameToReview.h"

#include <algorithm>
#include <cmath>

#include "engine/FenWriter.h"
#include "engine/Pgn.h"
#include "engine/San.h"

namespace Assets::Project::Kestrix {

namespace {

constexpr const char* kStandardStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

GameToReview GameToReview::FromPgn(std::string_view text) {
    const ChessEngine::PgnGame game = ChessEngine::ReadPgn(text);
    std::shared_ptr<ChessEngine::Board> board = ChessEngine::ReplayPgn(game);
    GameToReview review;
    review.white = game.Tag("White");
    review.black = game.Tag("Black");
    review.date = game.Tag("Date");
    review.result = game.result;
    // The moves must be copied before the loop below empties the history.
    for (const auto& record : board->History())
        review.moves.push_back(record.Move);
    // Taken back to the start, the board gives the start position and each move's notation.
    while (!board->History().empty())
        board->UndoMove();
    // The FEN tag only decides which text is used; with a tag, the FEN is written from the unwound
    // board, not copied from the tag.
    review.startFen = game.Tag("FEN").empty() ? kStandardStart : ChessEngine::WriteFen(*board);
    review.firstMoveNumber = board->StartMoveNumber;
    // Read while the board stands at the start; the loop below changes whose turn it is.
    review.whiteFirst = board->OnTurn() == ChessEngine::White;
    for (const auto& move : review.moves) {
        review.san.push_back(ChessEngine::ToSan(*board, move));
        board->DoMove(move);
    }
    return review;
}

std::string GameToReview::MoveLabel(std::size_t index) const {
    // The number goes up after Black's move. From move 12 with Black to start, index 0 gives 12 +
    // 1/2 = 12 ("12... ") and index 1 gives 12 + 2/2 = 13 ("13. ").
    const int number = firstMoveNumber + static_cast<int>((index + (whiteFirst ? 0 : 1)) / 2);
    const std::string notation = index < san.size() ? san[index] : std::string("?");
    return std::to_string(number) + (WhiteMoved(index) ? ". " : "... ") + notation;
}

double MoveAccuracy(double expectedScoreLoss) {
    if (expectedScoreLoss <= 0.0)
        return 100.0;
    const double lossPercent = expectedScoreLoss * 100.0;
    // A loss of 0.10 is 10 percent and gives about 63.6. A loss of 1.0 comes out near -1.8, which
    // the clamp lifts to 0.
    const double accuracy = 103.1668 * std::exp(-0.04354 * lossPercent) - 3.1669;
    return std::clamp(accuracy, 0.0, 100.0);
}

ReviewFigures FiguresOf(std::span<const Analysis::ReviewedMove> reviewed) {
    ReviewFigures figures;
    double whiteSum = 0.0, blackSum = 0.0;
    for (const auto& move : reviewed) {
        SideReview& side = move.whiteMoved ? figures.white : figures.black;
        ++side.moves;
        (move.whiteMoved ? whiteSum : blackSum) += MoveAccuracy(move.expectedScoreLoss);
        switch (move.mark) {
            case Analysis::MoveMark::Inaccuracy:
                ++side.inaccuracies;
                break;
            case Analysis::MoveMark::Mistake:
                ++side.mistakes;
                break;
            case Analysis::MoveMark::Blunder:
                ++side.blunders;
                break;
            case Analysis::MoveMark::None:
                break;
        }
    }
    // A side without moves keeps its default accuracy and avoids 0 / 0.
    if (figures.white.moves > 0)
        figures.white.accuracy = whiteSum / figures.white.moves;
    if (figures.black.moves > 0)
        figures.black.accuracy = blackSum / figures.black.moves;
    return figures;
}

std::string FiguresText(const SideReview& side) {
    // Without this, a side that never moved would be shown with an accuracy of 100%.
    if (side.moves == 0)
        return "no moves";
    return Counted(side.inaccuracies, "inaccuracy", "inaccuracies") + ", " +
           Counted(side.mistakes, "mistake", "mistakes") + ", " +
           Counted(side.blunders, "blunder", "blunders") + ", accuracy " +
           std::to_string(static_cast<int>(std::lround(side.accuracy))) + "%";
}

}  // namespace Assets::Project::Kestrix
