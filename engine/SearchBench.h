#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Assets::Project::ChessEngine {

struct BenchPosition {
    std::string Name;
    std::string Fen;
};

// The start position, the nineteen middlegame situations and the fifteen endgames that the game
// offers as practice positions, in that order.
std::span<const BenchPosition> StandardBenchPositions();

struct BenchEntry {
    std::string Name;
    std::int64_t NodesVisited = 0;
    std::int64_t ElapsedMicroseconds = 0;
    std::string BestMove;
};

struct BenchResult {
    std::vector<BenchEntry> Entries;
    std::int64_t TotalNodes = 0;  // the same on every run and machine: the search is deterministic
    std::int64_t TotalMicroseconds = 0;
};

// Searches every position at `depth` on a board of its own, read through NormalisePosition
// (some practice positions carry castling rights without their king and rook). Throws
// std::invalid_argument naming the position when one cannot be read or played.
BenchResult RunBench(std::span<const BenchPosition> positions, int depth);

}  // namespace Assets::Project::ChessEngine
