#pragma once
// The game a start without arguments plays until the menu exists: White a person named "White",
// Black the computer "Black" searching to depth 4, in "PvsP".
namespace Assets::Project::Kestrix {

inline constexpr const char* kDefaultMatchScene = "PvsP";

// Writes the stored settings of that game.
void StoreDefaultMatchSettings();

}  // namespace Assets::Project::Kestrix
