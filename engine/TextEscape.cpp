/*
 * Copies text byte by byte, turning each control byte into four visible characters: a line feed
 * becomes \x0A.
 */
#include "engine/TextEscape.h"

#include <cstdio>

namespace Assets::Project::ChessEngine {

std::string EscapeControlBytes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass as control bytes
        // without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            char written[8];
            std::snprintf(written, sizeof written, "\\x%02X", code);
            escaped += written;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace Assets::Project::ChessEngine
