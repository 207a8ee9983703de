/*
 * Holds the fixed list that ties each sub-command's name and help texts to the function that runs
 * it, and hands it out as a read-only span. The run functions are defined in other files and share
 * one signature, so a caller can pick an entry and call it without knowing which command it is.
 */
#include "app/cli/Command.h"
#include "app/cli/ReviewCommand.h"
#include "app/cli/SearchCommands.h"

namespace Kestrix::Cli {

namespace {

// Each entry fills Command in field order: name, usage, summary, run.
constexpr Command CommandTable[] = {
    {"perft", "perft DEPTH [FEN] [--divide]",
     "leaf nodes of the legal move tree (time and speed on stderr)", RunPerft},
    {"moves", "moves [FEN]", "the generated moves in generation order, with their scores",
     RunMoves},
    {"print", "print [FEN]", "the board as text", RunPrint},
    {"check", "check [FEN]", "the board's integrity check: ok, or what is wrong", RunCheck},
    {"search", "search DEPTH [FEN]", "the search's report line for the position", RunSearch},
    {"eval", "eval [FEN]", "the static evaluation from the side to move", RunEval},
    {"bench", "bench [DEPTH]",
     "searches the practice positions (default depth 5): nodes, time, speed", RunBench},
    {"pgn", "pgn FILE", "the position at the end of the game in a PGN file, as FEN", RunPgn},
    {"review", "review FILE [--movetime MS] [--depth N] [--annotate]",
     "every move of a PGN game judged by the analysis search (--annotate: the PGN with marks)",
     RunReview},
};

}  // namespace

std::span<const Command> Commands() {
    // The array has static storage, so the span stays valid after the return.
    return CommandTable;
}

}  // namespace Kestrix::Cli
