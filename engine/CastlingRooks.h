#pragma once
// The rook's part of a castling: where it stands and where it goes, by the square the king goes
// to. The one table that making, taking back and showing a castling all read.
#include <optional>

#include "engine/Constants.h"

namespace Assets::Project::ChessEngine {

struct CastlingRook {
    Square from;
    Square to;
};

// None for a square no castling king goes to.
constexpr std::optional<CastlingRook> CastlingRookFor(Square kingTo) {
    switch (kingTo) {
        case Square::C1:
            return CastlingRook{Square::A1, Square::D1};
        case Square::G1:
            return CastlingRook{Square::H1, Square::F1};
        case Square::C8:
            return CastlingRook{Square::A8, Square::D8};
        case Square::G8:
            return CastlingRook{Square::H8, Square::F8};
        default:
            return std::nullopt;
    }
}
constexpr std::optional<CastlingRook> CastlingRookFor(int kingTo) {
    return CastlingRookFor(ToSquare(kingTo));
}

}  // namespace Assets::Project::ChessEngine
