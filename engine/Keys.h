#pragma once

#include <array>
#include <cstdint>

#include "engine/Constants.h"

// The random numbers of the position keys. They come from a fixed-seed generator, so every run
// on every machine has the same keys: search results, node counts and logged keys reproduce.
namespace Assets::Project::ChessEngine::Keys {

struct KeyTables {
    std::array<std::array<std::uint64_t, Constants::BoardSquareCount>, Constants::PieceTypeCount>
        pieceKeys{};
    std::uint64_t sideKey = 0;
    std::array<std::uint64_t, 16> castleKeys{};
};

// splitmix64: well-spread 64-bit values from a 64-bit counter.
class SplitMix64 {
  public:
    constexpr explicit SplitMix64(std::uint64_t seed) : state(seed) {}
    constexpr std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state;
};

inline constexpr std::uint64_t KeySeed = 0x4B45535452495821ULL;

// Eight random bytes read as a little-endian number, folded into [minValue, maxValue).
constexpr std::uint64_t Get64BitRandom(SplitMix64& rnd, std::uint64_t minValue,
                                       std::uint64_t maxValue) {
    const std::uint64_t drawn = rnd.Next();
    std::uint64_t a = 0;
    for (int byte = 0; byte < 8; ++byte) {
        a |= ((drawn >> (8 * byte)) & 0xFFu) << (8 * byte);
    }
    return (a % (maxValue - minValue)) + minValue;
}

inline constexpr KeyTables Tables = [] {
    KeyTables tables{};
    SplitMix64 rnd(KeySeed);
    constexpr std::uint64_t maxValue = ~std::uint64_t{0};
    for (auto& row : tables.pieceKeys) {
        for (auto& key : row) {
            key = Get64BitRandom(rnd, 0, maxValue);
        }
    }
    tables.sideKey = Get64BitRandom(rnd, 0, maxValue);
    for (auto& key : tables.castleKeys) {
        key = Get64BitRandom(rnd, 0, maxValue);
    }
    return tables;
}();

// The same piece keys packed by 64-square index: half the size, so the keys that making and taking
// back moves read stay in the first-level cache next to the board.
inline constexpr auto PieceKeys64 = [] {
    TableBy<PieceCode, TableBy<Square64, std::uint64_t, 64>, Constants::PieceTypeCount> packed{};
    for (std::size_t piece = 0; piece < packed.size(); ++piece) {
        for (int sq64 = 0; sq64 < 64; ++sq64) {
            packed[piece][static_cast<std::size_t>(sq64)] =
                Tables.pieceKeys[piece][static_cast<std::size_t>(21 + (sq64 / 8) * 10 + sq64 % 8)];
        }
    }
    return packed;
}();

}  // namespace Assets::Project::ChessEngine::Keys
