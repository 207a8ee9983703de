#pragma once
// Where the main camera sees a square: a point that a touch reaches as that square — in the
// animated scenes the square's centre; in the plain ones the middle of the collider of the piece
// standing there (unless it lets touches through), the square's
// centre on the board, or another point of the square when characters in front hide those.
// Used to tap a square as a person would.
#include <optional>

#include <glm/glm.hpp>

namespace Assets::Project::Kestrix {

// cellNumber 0..63; none without a main camera. std::out_of_range for another number.
std::optional<glm::vec2> ScreenPointOfSquare(int cellNumber);
// "e2" -> 12; std::invalid_argument for anything else.
int CellFromLabel(const std::string& label);

}  // namespace Assets::Project::Kestrix
