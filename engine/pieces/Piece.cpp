/*
 * Converts between piece indices, letters, and kind with colour, and builds heap pieces from them.
 * All conversions rest on one numbering: the white kinds in PieceKind order, then the black ones
 * in the same order. Creation by index decodes the index first and then goes through creation by
 * kind, whose result the caller owns.
 */
#include "engine/pieces/Piece.h"

#include <string>

#include "engine/Exceptions.h"
#include "engine/pieces/Bishop.h"
#include "engine/pieces/King.h"
#include "engine/pieces/Knight.h"
#include "engine/pieces/OffLimits.h"
#include "engine/pieces/Pawn.h"
#include "engine/pieces/Queen.h"
#include "engine/pieces/Rook.h"

namespace Assets::Project::ChessEngine::Pieces {

namespace {

// The letter of index i sits at i - 1, so this order must match PieceKind and IndexOf.
constexpr std::string_view PieceLabels = "PNBRQKpnbrqk";

bool IsPieceIndex(int pieceIndex) {
    return pieceIndex >= 1 && pieceIndex <= 12;
}

}  // namespace

std::unique_ptr<Piece> Piece::CreatePiece(PieceKind pieceType, ChessEngine::Color color,
                                          ChessEngine::Square square) {
    switch (pieceType) {
        case PieceKind::Pawn:
            return std::make_unique<Pawn>(color, square);
        case PieceKind::Knight:
            return std::make_unique<Knight>(color, square);
        case PieceKind::Bishop:
            return std::make_unique<Bishop>(color, square);
        case PieceKind::Rook:
            return std::make_unique<Rook>(color, square);
        case PieceKind::Queen:
            return std::make_unique<Queen>(color, square);
        case PieceKind::King:
            return std::make_unique<King>(color, square);
        // The off-board marker is one shared object, reached through OffLimits::Instance(), so a
        // request to make another ends in the throw below.
        case PieceKind::OffLimits:
            break;
    }
    throw Exceptions::IllegalArgumentException();
}

std::unique_ptr<Piece> Piece::CreatePiece(int pieceIndex, ChessEngine::Square square) {
    // Decoded in its own statement because the evaluation order of call arguments is unspecified;
    // a bad index thus raises the exception from here, before the colour lookup can raise its own.
    const PieceKind kind = GetTypeFromPieceIndex(pieceIndex);
    return CreatePiece(kind, GetColorFromPieceIndex(pieceIndex), square);
}

PieceKind Piece::GetTypeFromPieceIndex(int pieceIndex) {
    if (!IsPieceIndex(pieceIndex)) {
        throw Exceptions::IllegalArgumentException();
    }
    // Black indices lie six above white ones, so 3 and 9 both leave 2, Bishop.
    return static_cast<PieceKind>((pieceIndex - 1) % 6);
}

ChessEngine::Color Piece::GetColorFromPieceIndex(int pieceIndex) {
    if (!IsPieceIndex(pieceIndex)) {
        throw Exceptions::IllegalArgumentException("Illegal PieceIndex provided = " +
                                                   std::to_string(pieceIndex));
    }
    return pieceIndex <= 6 ? White : Black;
}

char Piece::GetLabelFromPieceIndex(int pieceIndex) {
    if (!IsPieceIndex(pieceIndex)) {
        throw Exceptions::IllegalArgumentException();
    }
    return PieceLabels[static_cast<std::size_t>(pieceIndex - 1)];
}

int Piece::GetIndexFromPieceLabel(char pieceLabel) {
    const auto position = PieceLabels.find(pieceLabel);
    if (pieceLabel == '\0' || position == std::string_view::npos) {
        throw Exceptions::IllegalArgumentException();
    }
    // For example, 'n' is found at position 7 and gives index 8, the black knight.
    return static_cast<int>(position) + 1;
}

const char* Piece::ClassName() const {
    switch (kind) {
        case PieceKind::Pawn:
            return "Assets.Project.ChessEngine.Pieces.Pawn";
        case PieceKind::Knight:
            return "Assets.Project.ChessEngine.Pieces.Knight";
        case PieceKind::Bishop:
            return "Assets.Project.ChessEngine.Pieces.Bishop";
        case PieceKind::Rook:
            return "Assets.Project.ChessEngine.Pieces.Rook";
        case PieceKind::Queen:
            return "Assets.Project.ChessEngine.Pieces.Queen";
        case PieceKind::King:
            return "Assets.Project.ChessEngine.Pieces.King";
        case PieceKind::OffLimits:
            break;
    }
    return "Assets.Project.ChessEngine.Pieces.OffLimits";
}

OffLimits* OffLimits::Instance() {
    // Built on the first call and shared from then on, so callers must not delete it.
    static OffLimits instance;
    return &instance;
}

}  // namespace Assets::Project::ChessEngine::Pieces
