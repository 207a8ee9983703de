#pragma once
// A game as the review reads it from PGN: where it starts, its moves, the players and the result,
// with the judgement of each move once the analysis has been through it, and the figures a
// person reads from that: per side the inaccuracies, mistakes and blunders and an accuracy.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Move.h"
#include "engine/analysis/GameReview.h"

namespace Assets::Project::Kestrix {

namespace Analysis = ::Assets::Project::ChessEngine::Analysis;

struct GameToReview {
    std::string startFen;
    std::vector<ChessEngine::Move> moves;
    std::vector<std::string> san;  // one per move, as the replay writes it
    std::string white, black, result, date;
    int firstMoveNumber = 1;  // of the start position
    bool whiteFirst = true;

    // Whether White made move `index` (from 0), and "12. Nf3" or "12... Nf6" for it.
    bool WhiteMoved(std::size_t index) const { return (index % 2 == 0) == whiteFirst; }
    std::string MoveLabel(std::size_t index) const;

    // The first game of a PGN text, replayed to check every move. Throws
    // ChessEngine::PgnFormatError with the reason when it cannot be read or played.
    static GameToReview FromPgn(std::string_view text);
};

struct SideReview {
    int moves = 0;
    int inaccuracies = 0, mistakes = 0, blunders = 0;
    double accuracy = 100.0;  // percent, the mean of the moves' accuracies
};

struct ReviewFigures {
    SideReview white, black;
};

// How good one move was from the mover's loss in expected score (0..1): 100 for no loss, about
// 76 for an inaccuracy's 0.06, 58 for a mistake's 0.12, 40 for a blunder's 0.20, and 0 at worst.
double MoveAccuracy(double expectedScoreLoss);

ReviewFigures FiguresOf(std::span<const Analysis::ReviewedMove> reviewed);

// "2 inaccuracies, 1 mistake, 0 blunders, accuracy 87%"; "no moves" for a side that made none.
std::string FiguresText(const SideReview& side);

}  // namespace Assets::Project::Kestrix
