#pragma once
// The six kinds of chess piece and the two sides, as the content generators index them. The
// order of the kinds is the order of the piece templates (pawn, knight, bishop, rook, queen,
// king), so template k and template k + 6 are the same kind in white and in black.
#include <array>
#include <stdexcept>
#include <string>

namespace Content {

enum class PieceKind { Pawn = 0, Knight, Bishop, Rook, Queen, King };
enum class Side { White = 0, Black };

inline constexpr int kPieceKindCount = 6;
inline constexpr std::array<PieceKind, kPieceKindCount> kAllPieceKinds{
    PieceKind::Pawn, PieceKind::Knight, PieceKind::Bishop,
    PieceKind::Rook, PieceKind::Queen,  PieceKind::King};

inline const char* PieceKindName(PieceKind kind) {
    static constexpr std::array<const char*, kPieceKindCount> names{"Pawn", "Knight", "Bishop",
                                                                    "Rook", "Queen",  "King"};
    return names.at(static_cast<std::size_t>(kind));
}

inline const char* SideName(Side side) {
    return side == Side::White ? "White" : "Black";
}

// Template index 0..11 (white pawn .. white king, black pawn .. black king) to kind and side.
inline PieceKind TemplateKind(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= 2 * kPieceKindCount)
        throw std::out_of_range("piece template index " + std::to_string(templateIndex));
    return static_cast<PieceKind>(templateIndex % kPieceKindCount);
}
inline Side TemplateSide(int templateIndex) {
    TemplateKind(templateIndex);  // range check
    return templateIndex < kPieceKindCount ? Side::White : Side::Black;
}

}  // namespace Content
