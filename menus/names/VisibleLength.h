#pragma once
// How many characters a person sees in a UTF-8 text: a letter with its combining accents, an
// emoji with its skin tone, variation selector and joined parts, and a flag (two regional
// indicators) each count once. A byte that is not valid UTF-8 counts as one character.
#include <cstddef>
#include <string_view>

namespace Menus {

std::size_t VisibleLength(std::string_view utf8);

}  // namespace Menus
