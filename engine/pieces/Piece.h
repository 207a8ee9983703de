#pragma once

#include <cstdint>
#include <memory>

#include "engine/Constants.h"

namespace Assets::Project::ChessEngine::Pieces {

// The concrete class of a piece object. Kept in the base so that the hot paths (move generation,
// making moves, attack tests) tell the kinds apart with one byte compare instead of a cast.
enum class PieceKind : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, OffLimits };

// A piece standing on a square of one board. Objects come from the board's PieceFactory and are
// recycled through it; the square array and the piece lists only refer to them.
class Piece {
  public:
    virtual ~Piece() = default;
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    ChessEngine::Color Color() const { return color; }
    void SetColor(ChessEngine::Color value) { color = value; }
    // The square the piece stands on; Square() gives it as the mailbox number.
    ChessEngine::Square StandsOn() const { return square; }
    int Square() const { return ToInt(square); }
    void SetSquare(ChessEngine::Square value) { square = value; }
    int Value() const { return value; }
    void SetValue(int v) { value = v; }

    // Letter of the piece ('P' … 'k'; 'X' for the off-board sentinel).
    char Label() const { return label; }
    // Piece index 1..12 (-1 for the off-board sentinel).
    int Index() const { return index; }
    PieceCode Code() const { return ToPieceCode(index); }
    PieceKind Kind() const { return kind; }

    virtual bool IsBig() const = 0;
    virtual bool IsMajor() const = 0;
    virtual bool IsMinor() const = 0;

    // The base class names no kind.
    static char GetLabel(ChessEngine::Color) { return '-'; }
    static int GetIndex(ChessEngine::Color) { return -1; }

    static std::unique_ptr<Piece> CreatePiece(PieceKind pieceType, ChessEngine::Color color,
                                              ChessEngine::Square square);
    static std::unique_ptr<Piece> CreatePiece(int pieceIndex, ChessEngine::Square square);

    // Each raises IllegalArgumentException for an index outside 1..12 (or a foreign letter).
    static PieceKind GetTypeFromPieceIndex(int pieceIndex);
    static ChessEngine::Color GetColorFromPieceIndex(int pieceIndex);
    static char GetLabelFromPieceIndex(int pieceIndex);
    static int GetIndexFromPieceLabel(char pieceLabel);

    // Full class name in the engine's namespace form, e.g.
    // "Assets.Project.ChessEngine.Pieces.Knight".
    const char* ClassName() const;

  protected:
    Piece(ChessEngine::Color color, ChessEngine::Square square, int value, PieceKind kind,
          int index, char label)
        : color(color), square(square), value(value), index(index), kind(kind), label(label) {}

  private:
    ChessEngine::Color color;
    ChessEngine::Square square;
    int value;
    int index;
    PieceKind kind;
    char label;
};

// Index and label of a kind for a colour: white indices are 1..6, black ones 7..12.
constexpr int IndexOf(PieceKind kind, ChessEngine::Color color) {
    return static_cast<int>(kind) + 1 + (color == Black ? 6 : 0);
}

}  // namespace Assets::Project::ChessEngine::Pieces
