/*
 * Builds the wrapped text greedily in one pass, measuring word by word and breaking before the
 * word that would overflow.
 */
#include "platform/ui/TextWrap.h"

#include <algorithm>

namespace Platform {

std::string WrapAtSpaces(std::string_view text, float width,
                         const std::function<float(std::string_view)>& measure) {
    std::string out;
    out.reserve(text.size());
    const float space = measure(" ");
    float line = 0.0f;
    bool lineHasWord = false;
    std::size_t at = 0;
    // Running up to and including the size gives an empty text, or one ending in a line break, a
    // last pass with an empty word.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const float wordWidth = measure(word);
        // With width 10 and one unit per character, "aaaa bbbb cc" reaches 9 after two words; 9 +
        // 1 + 2 exceeds 10, so "cc" starts a new line.
        if (lineHasWord && line + space + wordWidth > width) {
            out += '\n';
            line = 0.0f;
            lineHasWord = false;
        } else if (lineHasWord) {
            out += ' ';
            line += space;
        }
        out.append(word);
        line += wordWidth;
        lineHasWord = lineHasWord || !word.empty() || line > 0.0f;
        if (end < text.size() && text[end] == '\n') {
            out += '\n';
            line = 0.0f;
            lineHasWord = false;
        }
        at = end + 1;
    }
    return out;
}

}  // namespace Platform
