#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Geometry.h"

namespace Assets::Project::ChessEngine {

// 64 bits, bit n for the square whose 64-square index is n (a1 = bit 0, h8 = bit 63).
class Bitboard {
  public:
    static constexpr std::array<std::uint64_t, 64> SetMask = [] {
        std::array<std::uint64_t, 64> masks{};
        for (int n = 0; n < 64; ++n) {
            masks[n] = std::uint64_t{1} << n;
        }
        return masks;
    }();
    static constexpr std::array<std::uint64_t, 64> ClearMask = [] {
        std::array<std::uint64_t, 64> masks{};
        for (int n = 0; n < 64; ++n) {
            masks[n] = ~(std::uint64_t{1} << n);
        }
        return masks;
    }();

    constexpr Bitboard() = default;
    constexpr explicit Bitboard(std::uint64_t value) : value(value) {}

    constexpr std::uint64_t Value() const { return value; }
    constexpr void SetValue(std::uint64_t v) { value = v; }

    // `position` is a 120-square index; off-board squares throw std::out_of_range.
    void SetBit(int position) { value |= SetMask[Sq64Checked(position)]; }
    void ClearBit(int position) { value &= ClearMask[Sq64Checked(position)]; }
    void SetBit(Square position) { SetBit(ToInt(position)); }
    void ClearBit(Square position) { ClearBit(ToInt(position)); }
    // `position` is a 64-square index; outside 0..63 throws std::out_of_range.
    bool IsSet(int position) const {
        if (static_cast<unsigned>(position) > 63) {
            ThrowOutOfRange(position);
        }
        return (value & SetMask[position]) != 0;
    }
    int CountBit() const;
    // For the board's own bookkeeping, on squares it knows to be playing squares: 64-square
    // index, no check.
    constexpr void SetSq64(Square64 sq64) { value |= SetMask[IndexOf(sq64)]; }
    constexpr void ClearSq64(Square64 sq64) { value &= ClearMask[IndexOf(sq64)]; }
    std::string ToString() const;

  private:
    static int Sq64Checked(int position) {
        const int sq64 = static_cast<unsigned>(position) < Geometry::SqIndexes120To64.size()
                             ? Geometry::SqIndexes120To64[position]
                             : Geometry::NoSq64;
        if (sq64 > 63) {
            ThrowOutOfRange(sq64);
        }
        return sq64;
    }
    [[noreturn]] static void ThrowOutOfRange(int position);

    std::uint64_t value = 0;
};

}  // namespace Assets::Project::ChessEngine
