/*
 * Turns small indices into one-character labels by table lookup and joins two of them for a
 * square. Bad indices end in std::out_of_range, which WriteFen catches for the en-passant field.
 */
#include "engine/Labels.h"

#include <stdexcept>

#include "engine/Constants.h"

namespace Assets::Project::ChessEngine {

namespace {

std::string LabelAt(std::string_view labels, int index) {
    // A negative index becomes a huge unsigned number and fails the same test.
    if (static_cast<unsigned>(index) >= labels.size()) {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return std::string(1, labels[static_cast<std::size_t>(index)]);
}

}  // namespace

std::string FileMethods::GetLabel(int file) {
    return LabelAt(FileLabels, file);
}

std::string RankMethods::GetLabel(int rank) {
    return LabelAt(RankLabels, rank);
}

std::string ColorMethods::GetLabel(int color) {
    return LabelAt(ColorLabels, color);
}

std::string SquareMethods::GetLabel(int square) {
    // None must be answered first: its 99 would give file 8 below and throw.
    if (square == ToInt(Square::None)) {
        return "-";
    }
    // Only the 64 playing squares have a name; anything else would print a made-up one.
    const int offset = square - ToInt(Square::A1);
    // Mailbox rows are ten wide: e3 is 45, so offset 24 gives file 4 and rank 2.
    const int file = offset % 10;
    const int rank = offset / 10;
    if (offset < 0 || file > 7 || rank > 7) {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return LabelAt(FileLabels, file) + LabelAt(RankLabels, rank);
}

}  // namespace Assets::Project::ChessEngine
