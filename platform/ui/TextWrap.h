#pragma once
// Lines of a text broken at its spaces only, never inside a word ("0.262s" stays whole), so no
// line is wider than a width: how every text control is drawn and measured.
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// `text` with each space that ends a line replaced by a line break; the text's own line breaks
// stay. A word wider than `width` stands whole on a line of its own. `measure` gives the drawn
// width of a piece of text without line breaks.
std::string WrapAtSpaces(std::string_view text, float width,
                         const std::function<float(std::string_view)>& measure);

}  // namespace Platform
