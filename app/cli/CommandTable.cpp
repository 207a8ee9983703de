#include "app/cli/Command.h"

namespace Kestrix::Cli {

namespace {

constexpr Command CommandTable[] = {
    {"perft", "perft DEPTH [FEN] [--divide]",
     "leaf nodes of the legal move tree (time and speed on stderr)", RunPerft},
    {"moves", "moves [FEN]", "the generated moves in generation order, with their scores",
     RunMoves},
    {"print", "print [FEN]", "the board as text", RunPrint},
    {"check", "check [FEN]", "the board's integrity check: ok, or what is wrong", RunCheck},
};

}  // namespace

std::span<const Command> Commands() { return CommandTable; }

}  // namespace Kestrix::Cli
