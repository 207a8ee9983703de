#pragma once
// The characters of an animated scene read back square by square, and what the board says
// should stand there, so a test sees at once which character is missing, wrong or left over.
#include <map>
#include <string>

#include "engine/Board.h"

namespace TestSupport {

// The characters under "Pieces" by square label ("e1" -> "White King1"), those being destroyed
// left out. Fails the test where a character has no square, stands off the square it names or
// shares a square with another.
std::map<std::string, std::string> CharactersBySquare();
// The board's pieces as the characters name them.
std::map<std::string, std::string> CharactersTheBoardCallsFor(
    const Assets::Project::ChessEngine::Board& board);
// How the characters differ from the board ("d5: Black Pawn1 left standing; ..."); empty when
// they match.
std::string CharactersDifference(const Assets::Project::ChessEngine::Board& board);

}  // namespace TestSupport
