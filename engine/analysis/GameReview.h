#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Move.h"

namespace Assets::Project::ChessEngine::Analysis {

// An evaluation from White's side: centipawns, or a forced mate in `mateMoves` moves (0: the
// side to move is already mated).
struct WhiteEvaluation {
    bool mate = false;
    int centipawns = 0;
    int mateMoves = 0;
    bool whiteMates = false;

    // "+0.35", "-2.10", "0.00", "#3" (White mates), "#-2" (Black mates), "#0" / "#-0" once mated.
    std::string Text() const;
    // The same for a PGN "[%eval ...]" comment: "0.35", "-2.10", "#3", "#-2".
    std::string PgnText() const;
};

// White's expected score (0..1) from an evaluation: a logistic curve of the centipawns,
// 1 / (1 + exp(-0.00368208 * cp)), and 1 or 0 for a forced mate.
double WhiteExpectedScore(const WhiteEvaluation& evaluation);

enum class MoveMark { None, Inaccuracy, Mistake, Blunder };

// Loss of the mover's expected score from which a move earns each mark.
struct MarkThresholds {
    static constexpr double Inaccuracy = 0.06;
    static constexpr double Mistake = 0.12;
    static constexpr double Blunder = 0.20;
};

MoveMark MarkForLoss(double expectedScoreLoss);
// "?!", "?", "??" or "".
std::string_view MarkText(MoveMark mark);
// The numeric annotation glyph: 6 (dubious), 2 (poor), 4 (very poor); 0 for none.
int MarkNag(MoveMark mark);

struct ReviewedMove {
    int moveNumber = 1;
    bool whiteMoved = true;
    Move move;
    std::string san;
    WhiteEvaluation after;  // the position after the move
    MoveMark mark = MoveMark::None;
    double expectedScoreLoss = 0.0;  // of the mover, against the best move
    // For a marked move: the better move and the evaluation after it.
    Move best;
    std::string bestSan;
    WhiteEvaluation afterBest;
};

struct ReviewSettings {
    std::int64_t millisecondsPerPosition = 200;
    int depth = 0;  // when positive, a fixed depth instead of the time
    std::size_t hashMegabytes = 32;
};

// Reviews a game: every position is analysed, each move is compared with the best move found,
// and the loss in expected score gives its mark. A move in a position already lost or won thus
// goes unmarked for centipawns that do not change the outcome. A move that looks worse than the
// best is judged again by analysing the position after the best move just as long, so both
// sides of the comparison are seen from the same distance.
//
// Runs on the calling thread (a worker, for a screen that stays live); `progress` is called
// after each analysed position with (done, total); a set `stop` ends the review early with the
// moves reviewed so far.
class GameReview {
  public:
    using Progress = std::function<void(int done, int total)>;

    // std::invalid_argument when the FEN is not a playable position or a move is not legal.
    static std::vector<ReviewedMove> Run(std::string_view startFen, std::span<const Move> moves,
                                         const ReviewSettings& settings,
                                         const Progress& progress = {},
                                         const std::atomic<bool>* stop = nullptr);
};

}  // namespace Assets::Project::ChessEngine::Analysis
