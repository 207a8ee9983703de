#include "menus/names/VisibleLength.h"

#include <cstdint>

namespace Menus {

namespace {

// The next code point at `at`, moving `at` past it; an invalid sequence yields its first byte as
// a code point of its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[at + k]); };
    const std::uint8_t lead = byte(0);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    }
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (byte(static_cast<std::size_t>(k)) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

// Marks that join the character before them rather than stand alone.
bool Extends(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) ||    // combining diacritical marks
           (c >= 0x0483 && c <= 0x0489) ||    // Cyrillic combining marks
           (c >= 0x0591 && c <= 0x05BD) ||    // Hebrew points
           (c >= 0x064B && c <= 0x065F) ||    // Arabic vowel marks
           (c >= 0x0900 && c <= 0x0903) ||    // Devanagari signs
           (c >= 0x093A && c <= 0x094F) ||    // Devanagari vowel signs and virama
           (c >= 0x1AB0 && c <= 0x1AFF) ||    // combining marks extended
           (c >= 0x1DC0 && c <= 0x1DFF) ||    // combining marks supplement
           (c >= 0x20D0 && c <= 0x20FF) ||    // combining marks for symbols
           (c >= 0x3099 && c <= 0x309A) ||    // kana voicing marks
           (c >= 0xFE00 && c <= 0xFE0F) ||    // variation selectors
           (c >= 0xFE20 && c <= 0xFE2F) ||    // combining half marks
           (c >= 0x1F3FB && c <= 0x1F3FF) ||  // skin tones
           (c >= 0xE0020 && c <= 0xE007F) ||  // tag characters (subdivision flags)
           (c >= 0xE0100 && c <= 0xE01EF) ||  // variation selectors supplement
           c == 0x200C;                       // zero-width non-joiner
}

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace

std::size_t VisibleLength(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t at = 0;
    bool joinNext = false;       // after a zero-width joiner
    bool openFlag = false;       // a regional indicator waiting for its pair
    bool haveCharacter = false;  // something for a mark to attach to
    while (at < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, at);
        if (c == 0x200D) {  // zero-width joiner: the next character joins this one
            joinNext = haveCharacter;
            continue;
        }
        if (haveCharacter && (Extends(c) || joinNext)) {
            joinNext = false;
            continue;
        }
        joinNext = false;
        if (IsRegionalIndicator(c) && openFlag) {
            openFlag = false;
            continue;
        }
        openFlag = IsRegionalIndicator(c);
        ++count;
        haveCharacter = true;
    }
    return count;
}

}  // namespace Menus
