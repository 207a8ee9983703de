/*
 * Turns a list of played moves into marked moves by analysing each position and pricing each move
 * by the expected score it costs its mover. Search scores arrive from the side to move and are
 * turned to White's side first, so evaluations of neighbouring positions can be compared. The
 * analysis after one move serves as the one before the next, so a move needs a second analysis
 * only when it first looks markable. The loop shares one board and one search, and each round must
 * leave the board just after the played move.
 */
#include "engine/analysis/GameReview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/Playability.h"
#include "engine/San.h"
#include "engine/analysis/AnalysisSearch.h"

namespace Assets::Project::ChessEngine::Analysis {

namespace {

// "-2.10", "0.35"; the sign is written only when `plus` is given or the value is negative.
std::string Pawns(int centipawns, bool plus) {
    std::string text;
    if (centipawns < 0) {
        text.push_back('-');
    } else if (plus) {
        text.push_back('+');
    }
    // The sign is already written, so both parts come from the absolute value: -5 gives 0 and 05,
    // hence "-0.05".
    const int whole = std::abs(centipawns) / 100;
    const int hundredths = std::abs(centipawns) % 100;
    text.append(std::to_string(whole));
    text.push_back('.');
    text.push_back(static_cast<char>('0' + hundredths / 10));
    text.push_back(static_cast<char>('0' + hundredths % 10));
    return text;
}

std::string MateText(const WhiteEvaluation& evaluation) {
    // The sign comes from whiteMates because mateMoves is stored without one; this also keeps "#0"
    // and "#-0" apart.
    std::string text = evaluation.whiteMates ? "#" : "#-";
    text.append(std::to_string(evaluation.mateMoves));
    return text;
}

WhiteEvaluation FromSearch(int score, Color sideToMove) {
    WhiteEvaluation evaluation;
    if (IsMateScore(score)) {
        const int moves = MateInMoves(score);
        evaluation.mate = true;
        evaluation.mateMoves = std::abs(moves);
        // White mates when both tests agree: with Black to move and moves = -3, both are false, so
        // White mates in 3. A 0 counts as the side to move being mated.
        evaluation.whiteMates = (moves > 0) == (sideToMove == White);
    } else {
        evaluation.centipawns = sideToMove == White ? score : -score;
    }
    return evaluation;
}

// The mover's loss in expected score when `after` is reached instead of `afterBest`.
double MoverLoss(const WhiteEvaluation& afterBest, const WhiteEvaluation& after, bool whiteMoved) {
    const double difference = WhiteExpectedScore(afterBest) - WhiteExpectedScore(after);
    // An apparent gain counts as no loss. A fall in White's score from 0.60 to 0.52 costs White
    // 0.08, but the same fall after a Black move gives 0.
    return std::max(0.0, whiteMoved ? difference : -difference);
}

struct Analysed {
    WhiteEvaluation evaluation;
    Move best;
};

// The move number and side of the first move, from the FEN's last two fields as written.
int FirstMoveNumber(std::string_view fen) {
    const auto last = fen.find_last_of(' ');
    if (last == std::string_view::npos) {
        return 1;
    }
    int number = 0;
    for (const char c : fen.substr(last + 1)) {
        // The size test runs before the next digit is added, so number never passes 1000009 and
        // cannot overflow; longer numbers fall back to 1.
        if (c < '0' || c > '9' || number > 100000) {
            return 1;
        }
        number = number * 10 + (c - '0');
    }
    // A field of "0" or an empty one after a trailing space also gives 1.
    return std::max(number, 1);
}

}  // namespace

std::string WhiteEvaluation::Text() const {
    if (mate) {
        return MateText(*this);
    }
    return Pawns(centipawns, centipawns != 0);
}

std::string WhiteEvaluation::PgnText() const {
    if (mate) {
        return MateText(*this);
    }
    return Pawns(centipawns, false);
}

double WhiteExpectedScore(const WhiteEvaluation& evaluation) {
    if (evaluation.mate) {
        return evaluation.whiteMates ? 1.0 : 0.0;
    }
    // The curve flattens far from 0: dropping from 0 to -100 costs about 0.09, but from 900 to 800
    // only about 0.015, which earns no mark.
    return 1.0 / (1.0 + std::exp(-0.00368208 * evaluation.centipawns));
}

MoveMark MarkForLoss(double expectedScoreLoss) {
    // Tested from the highest threshold down, so the first match is the severest; a loss equal to
    // a threshold earns its mark.
    if (expectedScoreLoss >= MarkThresholds::Blunder) {
        return MoveMark::Blunder;
    }
    if (expectedScoreLoss >= MarkThresholds::Mistake) {
        return MoveMark::Mistake;
    }
    if (expectedScoreLoss >= MarkThresholds::Inaccuracy) {
        return MoveMark::Inaccuracy;
    }
    return MoveMark::None;
}

std::string_view MarkText(MoveMark mark) {
    switch (mark) {
        case MoveMark::Inaccuracy:
            return "?!";
        case MoveMark::Mistake:
            return "?";
        case MoveMark::Blunder:
            return "??";
        case MoveMark::None:
            break;
    }
    return "";
}

int MarkNag(MoveMark mark) {
    switch (mark) {
        case MoveMark::Inaccuracy:
            return 6;
        case MoveMark::Mistake:
            return 2;
        case MoveMark::Blunder:
            return 4;
        case MoveMark::None:
            break;
    }
    return 0;
}

std::vector<ReviewedMove> GameReview::Run(std::string_view startFen, std::span<const Move> moves,
                                          const ReviewSettings& settings, const Progress& progress,
                                          const std::atomic<bool>* stop) {
    // Optional lets the board be built inside the try block and still be used after it.
    std::optional<Board> read;
    try {
        read.emplace(startFen);
    } catch (const Exceptions::FENFormatException&) {
        throw std::invalid_argument("the start position is not a FEN: \"" + std::string(startFen) +
                                    "\"");
    }
    Board& board = *read;
    if (const auto problem = NormalisePosition(board)) {
        throw std::invalid_argument(*problem);
    }
    // Read before any move is made, since the numbering below needs the side that starts.
    const bool whiteFirst = board.OnTurn() == White;
    const int firstNumber = FirstMoveNumber(startFen);

    AnalysisSearch search(settings.hashMegabytes);
    SearchLimits limits;
    if (settings.depth > 0) {
        limits.depth = settings.depth;
    } else {
        // At least 1, because 0 would mean no time limit to the search.
        limits.hardMilliseconds = std::max<std::int64_t>(settings.millisecondsPerPosition, 1);
    }
    limits.stop = stop;

    const auto analyse = [&]() {
        Analysed analysed;
        // With no legal move there is nothing to search: an attacked king means mate in 0,
        // otherwise the default 0 centipawns stands for stalemate.
        if (LegalMoves(board).Count == 0) {
            const Color side = board.OnTurn();
            if (board.IsSquareAttacked(board.KingSquare(side), static_cast<Color>(side ^ 1))) {
                analysed.evaluation.mate = true;
                analysed.evaluation.whiteMates = side == Black;
            }
            return analysed;
        }
        const SearchResult result = search.Run(board, limits);
        analysed.evaluation = FromSearch(result.score, board.OnTurn());
        analysed.best = result.best;
        return analysed;
    };
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };

    // One more than the moves, for the start position; second looks at a move are not counted.
    const int total = static_cast<int>(moves.size()) + 1;
    std::vector<ReviewedMove> reviewed;
    reviewed.reserve(moves.size());
    Analysed before = analyse();
    if (progress) {
        progress(1, total);
    }
    for (std::size_t ply = 0; ply < moves.size() && !stopped(); ++ply) {
        ReviewedMove entry;
        entry.whiteMoved = board.OnTurn() == White;
        // If Black starts at move 12, plies 0, 1 and 2 give 12, 13 and 13.
        entry.moveNumber = firstNumber + static_cast<int>((ply + (whiteFirst ? 0 : 1)) / 2);
        entry.move = moves[ply];
        try {
            // Must precede DoMove: the text depends on the position before the move, and the
            // exception thrown here is how an illegal move is detected.
            entry.san = ToSan(board, entry.move);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument("move " + std::to_string(entry.moveNumber) +
                                        (entry.whiteMoved ? ". " : "... ") +
                                        (entry.move.IsNone() ? "(none)" : entry.move.ToString()) +
                                        " is not legal in the position before it");
        }
        const std::string bestSan = before.best.IsNone() ? "" : ToSan(board, before.best);
        board.DoMove(entry.move);
        const Analysed after = analyse();
        entry.after = after.evaluation;
        // When the best move was played, the loss stays 0 and the mark None.
        if (!before.best.IsNone() && before.best != entry.move && !stopped()) {
            double loss = MoverLoss(before.evaluation, after.evaluation, entry.whiteMoved);
            if (MarkForLoss(loss) != MoveMark::None) {
                // Seen from the same distance as the move played: the position after the best.
                board.UndoMove();
                board.DoMove(before.best);
                const Analysed afterBest = analyse();
                // Back to the played move, since the next round continues from this position.
                board.UndoMove();
                board.DoMove(entry.move);
                if (!stopped()) {
                    // The second look can only lower the loss: 0.14 at first and 0.05 now gives
                    // 0.05 and no mark. If stopped meanwhile, its result is ignored.
                    loss = std::min(
                        loss, MoverLoss(afterBest.evaluation, after.evaluation, entry.whiteMoved));
                    entry.afterBest = afterBest.evaluation;
                }
            }
            entry.expectedScoreLoss = loss;
            entry.mark = MarkForLoss(loss);
            if (entry.mark != MoveMark::None) {
                entry.best = before.best;
                entry.bestSan = bestSan;
            }
        }
        // A stop may have cut the last analysis short, so this move is dropped rather than judged
        // on it.
        if (stopped()) {
            break;
        }
        reviewed.push_back(std::move(entry));
        // Carries over the best move as well as the evaluation, so the position is not analysed
        // twice.
        before = after;
        if (progress) {
            progress(static_cast<int>(ply) + 2, total);
        }
    }
    return reviewed;
}

}  // namespace Assets::Project::ChessEngine::Analysis
