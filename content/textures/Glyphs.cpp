#include "content/textures/Glyphs.h"

namespace Content {
namespace {

// Rows top to bottom; bit 4 is the leftmost column.
constexpr unsigned char kLetters[8][kGlyphHeight] = {
    {0b00000, 0b00000, 0b01110, 0b00001, 0b01111, 0b10001, 0b01111},  // a
    {0b10000, 0b10000, 0b11110, 0b10001, 0b10001, 0b10001, 0b11110},  // b
    {0b00000, 0b00000, 0b01111, 0b10000, 0b10000, 0b10000, 0b01111},  // c
    {0b00001, 0b00001, 0b01111, 0b10001, 0b10001, 0b10001, 0b01111},  // d
    {0b00000, 0b00000, 0b01110, 0b10001, 0b11111, 0b10000, 0b01111},  // e
    {0b00110, 0b01000, 0b11110, 0b01000, 0b01000, 0b01000, 0b01000},  // f
    {0b00000, 0b01111, 0b10001, 0b10001, 0b01111, 0b00001, 0b01110},  // g
    {0b10000, 0b10000, 0b11110, 0b10001, 0b10001, 0b10001, 0b10001},  // h
};
constexpr unsigned char kDigits[8][kGlyphHeight] = {
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},  // 1
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},  // 2
    {0b01110, 0b10001, 0b00001, 0b00110, 0b00001, 0b10001, 0b01110},  // 3
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},  // 4
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},  // 5
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},  // 6
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},  // 7
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},  // 8
};

}  // namespace

bool GlyphPixel(char ch, int column, int row) {
    if (column < 0 || column >= kGlyphWidth || row < 0 || row >= kGlyphHeight)
        return false;
    const unsigned char* rows = nullptr;
    if (ch >= 'a' && ch <= 'h')
        rows = kLetters[ch - 'a'];
    else if (ch >= '1' && ch <= '8')
        rows = kDigits[ch - '1'];
    else
        return false;
    return (rows[row] >> (kGlyphWidth - 1 - column)) & 1u;
}

}  // namespace Content
