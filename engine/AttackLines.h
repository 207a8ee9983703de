#pragma once

#include <array>
#include <cstdint>

#include "engine/Geometry.h"

// Which pieces can reach one square from another, by the difference of their 120-square indices
// (to - from, shifted by 77 so that every difference of two playing squares is an index).
namespace Assets::Project::ChessEngine::AttackLines {

constexpr int DifferenceOffset = 77;
constexpr int DifferenceCount = 2 * DifferenceOffset + 1;

constexpr std::size_t DifferenceIndex(Square from, Square to) {
    return static_cast<std::size_t>(to - from + DifferenceOffset);
}

// The step of the queen line that joins two squares and whether it is a diagonal; step 0 where no
// such line exists. A difference that only looks like a line because it wraps around the edge
// leads into the border when walked.
struct LineTable {
    std::array<std::int8_t, DifferenceCount> step{};
    std::array<bool, DifferenceCount> diagonal{};
};
inline constexpr LineTable Lines = [] {
    LineTable table{};
    for (const int step : Geometry::KiDirection) {
        const bool diagonal = step == 9 || step == -9 || step == 11 || step == -11;
        for (int k = 1; k <= 7; ++k) {
            table.step[static_cast<std::size_t>(DifferenceOffset + k * step)] =
                static_cast<std::int8_t>(step);
            table.diagonal[static_cast<std::size_t>(DifferenceOffset + k * step)] = diagonal;
        }
    }
    return table;
}();

// Differences that are one knight's jump. Between two playing squares such a difference never
// wraps around the edge: the border is two squares wide.
inline constexpr std::array<bool, DifferenceCount> KnightJump = [] {
    std::array<bool, DifferenceCount> jumps{};
    for (const int step : Geometry::KnDirection) {
        jumps[static_cast<std::size_t>(DifferenceOffset + step)] = true;
    }
    return jumps;
}();

}  // namespace Assets::Project::ChessEngine::AttackLines
