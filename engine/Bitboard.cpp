/*
 * Holds the bitboard's range error, its bit count and a text diagram with a8 at the top left.
 */
#include "engine/Bitboard.h"

#include <stdexcept>

namespace Assets::Project::ChessEngine {

void Bitboard::ThrowOutOfRange(int position) {
    throw std::out_of_range("Bitboard has indexes of range [0..63], provided: " +
                            std::to_string(position));
}

int Bitboard::CountBit() const {
    int count = 0;
    // Each step clears the lowest set bit, so the loop runs once per set bit: 1100 becomes 1000,
    // then 0, giving 2.
    for (std::uint64_t bits = value; bits != 0; bits &= bits - 1) {
        ++count;
    }
    return count;
}

std::string Bitboard::ToString() const {
    std::string text = "\nBitboard: \n\n";
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            text += (value & SetMask[rank * 8 + file]) != 0 ? 'X' : '-';
        }
        text += '\n';
    }
    text += "\n\n";
    return text;
}

}  // namespace Assets::Project::ChessEngine
