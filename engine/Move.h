#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Types.h"

namespace Assets::Project::ChessEngine {

// One move packed into 32 bits, plus the ordering score the move list or the search gives it.
//
//   bits 0-6   FromSq          bit 18  IsEnPassant
//   bits 7-13  ToSq            bit 19  IsPawnStart
//   bits 14-17 CapturedPiece   bits 20-23 PromotedPiece
//   bit 24     IsCastle
//
// A value of 0 is "no move".
class Move {
  public:
    static constexpr std::int32_t fromSqMask = 127;
    static constexpr std::int32_t toSqMask = 127;
    static constexpr int toSqShift = 7;
    static constexpr std::int32_t capturedPieceMask = 15;
    static constexpr int capturedPieceShift = 14;
    static constexpr std::int32_t isEnPassantMask = 262144;
    static constexpr std::int32_t isPawnStartMask = 524288;
    static constexpr std::int32_t promotedPieceMask = 15;
    static constexpr int promotedPieceShift = 20;
    static constexpr std::int32_t isCastleMask = 16777216;

    constexpr Move() = default;
    // A move from its encoded value (as stored in tables); no validation.
    constexpr explicit Move(std::int32_t value, std::int32_t score = 0)
        : value(value), score(score) {}
    // The generator's constructor: squares and flags already known to be in range.
    static constexpr Move Make(int fromSq, int toSq, int capturedPiece = 0, int promotedPiece = 0,
                               std::int32_t flags = 0) {
        return Move(fromSq | (toSq << toSqShift) | (capturedPiece << capturedPieceShift) |
                    (promotedPiece << promotedPieceShift) | flags);
    }

    static constexpr Move Make(Square fromSq, Square toSq, PieceCode captured = PieceCode::Empty,
                               PieceCode promoted = PieceCode::Empty, std::int32_t flags = 0) {
        return Make(ToInt(fromSq), ToInt(toSq), ToInt(captured), ToInt(promoted), flags);
    }

    constexpr std::int32_t Value() const { return value; }
    constexpr std::int32_t Score() const { return score; }
    constexpr void SetScore(std::int32_t v) { score = v; }
    constexpr bool IsNone() const { return value == 0; }

    constexpr int FromSq() const { return value & fromSqMask; }
    // Merges v into the field (a fresh move's squares are set once); throws
    // IllegalArgumentException outside 0..127.
    void SetFromSq(int v);
    constexpr int ToSq() const { return (value >> toSqShift) & toSqMask; }
    // The squares typed (a 7-bit field may hold a number past the mailbox: 120..127).
    constexpr Square From() const { return ToSquare(FromSq()); }
    constexpr Square To() const { return ToSquare(ToSq()); }
    void SetToSq(int v);

    // Piece indices, 0 when there is none (the cheap forms).
    constexpr int CapturedPieceIndex() const {
        return (value >> capturedPieceShift) & capturedPieceMask;
    }
    constexpr int PromotedPieceIndex() const {
        return (value >> promotedPieceShift) & promotedPieceMask;
    }
    constexpr PieceCode Captured() const { return ToPieceCode(CapturedPieceIndex()); }
    constexpr PieceCode Promoted() const { return ToPieceCode(PromotedPieceIndex()); }
    std::optional<int> CapturedPiece() const {
        const int piece = CapturedPieceIndex();
        return piece == 0 ? std::nullopt : std::optional<int>(piece);
    }
    std::optional<int> PromotedPiece() const {
        const int piece = PromotedPieceIndex();
        return piece == 0 ? std::nullopt : std::optional<int>(piece);
    }
    // Throw IllegalArgumentException for a piece index outside 0..15 (it would not fit its bits).
    void SetCapturedPiece(std::optional<int> piece);
    void SetPromotedPiece(std::optional<int> piece);

    constexpr bool IsEnPassant() const { return (value & isEnPassantMask) != 0; }
    constexpr void SetIsEnPassant(bool on) { SetFlag(isEnPassantMask, on); }
    constexpr bool IsPawnStart() const { return (value & isPawnStartMask) != 0; }
    constexpr void SetIsPawnStart(bool on) { SetFlag(isPawnStartMask, on); }
    constexpr bool IsCastle() const { return (value & isCastleMask) != 0; }
    constexpr void SetIsCastle(bool on) { SetFlag(isCastleMask, on); }

    // Equal values are equal moves; the score takes no part.
    constexpr bool Equals(const Move& other) const { return value == other.value; }
    friend constexpr bool operator==(const Move& a, const Move& b) { return a.value == b.value; }

    // "e2e4", "e7e8q"; both squares must be playing squares (or none), otherwise
    // std::out_of_range.
    std::string ToString() const;

  private:
    constexpr void SetFlag(std::int32_t mask, bool on) {
        if (on) {
            value |= mask;
        } else {
            value &= ~mask;
        }
    }

    std::int32_t value = 0;
    std::int32_t score = 0;
};

}  // namespace Assets::Project::ChessEngine
