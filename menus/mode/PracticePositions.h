#pragma once
// The practice positions, in three groups each: middlegame situations (7, 7 and 5) and endgames
// (5, 5 and 5). Every one has White to move.
#include <array>
#include <span>
#include <string_view>

namespace Menus {

namespace PracticePositions {

using Group = std::span<const std::string_view>;

extern const std::array<Group, 3> Situations;
extern const std::array<Group, 3> Endgames;

}  // namespace PracticePositions

}  // namespace Menus
