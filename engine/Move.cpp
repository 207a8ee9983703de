/*
 * Checked setters and the text form of the packed move. Each setter tests its argument before
 * touching the value, so a throw leaves the move as it was. The square setters only add bits,
 * while the piece setters replace their field.
 */
#include "engine/Move.h"

#include <cctype>

#include "engine/Exceptions.h"
#include "engine/Labels.h"
#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine {

namespace {

void CheckPieceField(std::optional<int> piece, const char* message) {
    // A 16 shifted into the captured field would land on bit 18, the en-passant flag.
    if (piece.has_value() && static_cast<unsigned>(*piece) > 15u) {
        throw Exceptions::IllegalArgumentException(message);
    }
}

}  // namespace

void Move::SetFromSq(int v) {
    if (static_cast<unsigned>(v) > 127u) {
        throw Exceptions::IllegalArgumentException(
            "Invalid argument provided for FromSq property. Expected [0-127].");
    }
    value |= v;
}

void Move::SetToSq(int v) {
    if (static_cast<unsigned>(v) > 127u) {
        throw Exceptions::IllegalArgumentException(
            "Invalid argument provided for ToSq property. Expected [0-127].");
    }
    // Earlier bits stay: 3 followed by 12 reads back as 15.
    value |= v << toSqShift;
}

void Move::SetCapturedPiece(std::optional<int> piece) {
    CheckPieceField(piece,
                    "Invalid argument provided for CapturedPiece property. Expected [0-15].");
    value &= ~(capturedPieceMask << capturedPieceShift);
    if (piece.has_value()) {
        value |= *piece << capturedPieceShift;
    }
}

void Move::SetPromotedPiece(std::optional<int> piece) {
    CheckPieceField(piece,
                    "Invalid argument provided for PromotedPiece property. Expected [0-15].");
    // Cleared first, so an empty optional leaves 0, which reads as no promotion.
    value &= ~(promotedPieceMask << promotedPieceShift);
    if (piece.has_value()) {
        value |= *piece << promotedPieceShift;
    }
}

std::string Move::ToString() const {
    std::string text = SquareMethods::GetLabel(FromSq()) + SquareMethods::GetLabel(ToSq());
    if (const int promoted = PromotedPieceIndex(); promoted != 0) {
        // The inner cast is needed because tolower is defined only for unsigned char values and
        // EOF.
        text += static_cast<char>(std::tolower(
            static_cast<unsigned char>(Pieces::Piece::GetLabelFromPieceIndex(promoted))));
    }
    return text;
}

}  // namespace Assets::Project::ChessEngine
