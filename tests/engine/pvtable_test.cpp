/*
 * Tests the table that maps position keys to a best move, score and depth. A key's slot is its
 * remainder by MaxEntries, a store overwrites whatever the slot held, and a lookup succeeds only
 * if the full key matches. Most tests store and look up by hand; the largest one compares the
 * table with a simple map under random keys, through growth and clears. Mate scores are the one
 * value that changes on the way in, shifted by the ply.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "engine/Constants.h"
#include "engine/PvTable.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;
using Engine::Constants;
using Engine::PvTable;
using Engine::PvTableValue;

constexpr std::uint64_t Slots = PvTable::MaxEntries;

// Gives varied moves for telling entries apart; they need not be legal anywhere. The pair of
// squares repeats only after 960 numbers, the least common multiple of 64 and 60: 1 gives 22 to
// 23, while 65 gives 22 to 27.
Engine::Move MoveNumber(int n) {
    return Engine::Move::Make(21 + n % 64, 22 + n % 60);
}

TEST(PvTable, EmptyTableMissesAndReportsNone) {
    PvTable table;
    PvTableValue value;
    // A stale depth is set first, because a miss must also reset the caller's value and not just
    // return false.
    value.Depth = 7;
    EXPECT_FALSE(table.TryGetValue(12345, value));
    EXPECT_TRUE(value.Move.IsNone());
    EXPECT_EQ(value.Depth, 0);
}

TEST(PvTable, KeysSharingASlotReplaceEachOther) {
    const std::uint64_t first = 4'242'424'242ull;
    const std::uint64_t second = first + Slots;  // same remainder
    // The largest multiple of Slots that fits in 64 bits, plus the same remainder, tests the slot
    // calculation near the top of the key range. With ten million slots the remainder is
    // 2,424,242, below the 9,551,615 left over up to the maximum, so the sum does not wrap.
    const std::uint64_t third = ~std::uint64_t{0} - (~std::uint64_t{0} % Slots) + first % Slots;
    PvTable table;
    table.StoreHashEntry(first, 0, MoveNumber(1), 10, 3);
    table.StoreHashEntry(second, 0, MoveNumber(2), 20, 2);

    PvTableValue value;
    EXPECT_FALSE(table.TryGetValue(first, value));
    ASSERT_TRUE(table.TryGetValue(second, value));
    EXPECT_EQ(value.Move, MoveNumber(2));
    EXPECT_EQ(value.Score, 20);
    EXPECT_EQ(value.Depth, 2);
    EXPECT_EQ(value.StateKey, second);

    // The replacement is unconditional: a shallower store of another key still wins.
    table.StoreHashEntry(third, 0, MoveNumber(3), 30, 1);
    EXPECT_FALSE(table.TryGetValue(second, value));
    EXPECT_TRUE(table.TryGetValue(third, value));

    // A neighbouring slot is independent.
    table.StoreHashEntry(first + 1, 0, MoveNumber(4), 40, 1);
    EXPECT_TRUE(table.TryGetValue(third, value));
    // Four stores leave two entries: the shared slot counts once, however often it was replaced,
    // and the neighbour adds one.
    EXPECT_EQ(table.Count(), 2u);
}

struct MateCase {
    int score;
    int ply;
    int stored;
};

class PvTableMateAdjustment : public testing::TestWithParam<MateCase> {};

// A score beyond IsMate moves away from zero by the ply: IsMate + 5 at ply 3 is stored as IsMate +
// 8, and its negative as the negative of that. IsMate itself, on either side, is not beyond the
// bound and stays unchanged, like ordinary scores.
TEST_P(PvTableMateAdjustment, StoresMateScoresRelativeToThePly) {
    const MateCase& c = GetParam();
    PvTable table;
    table.StoreHashEntry(99, c.ply, MoveNumber(5), c.score, 4);
    PvTableValue value;
    ASSERT_TRUE(table.TryGetValue(99, value));
    EXPECT_EQ(value.Score, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Scores, PvTableMateAdjustment,
                         testing::Values(MateCase{Constants::IsMate + 5, 3, Constants::IsMate + 8},
                                         MateCase{-(Constants::IsMate + 5), 3,
                                                  -(Constants::IsMate + 8)},
                                         MateCase{Constants::IsMate, 3, Constants::IsMate},
                                         MateCase{-Constants::IsMate, 3, -Constants::IsMate},
                                         MateCase{Constants::IsMate - 1, 3, Constants::IsMate - 1},
                                         MateCase{150, 3, 150}),
                         [](const testing::TestParamInfo<MateCase>& info) {
                             // Test names may not contain a minus sign, so the sign is spelled as
                             // a word and the digits come from the absolute value.
                             const int score = info.param.score;
                             return std::string(score < 0 ? "Minus" : "Plus") +
                                    std::to_string(score < 0 ? -score : score) + "AtPly" +
                                    std::to_string(info.param.ply);
                         });

TEST(PvTable, BoardStoreUsesTheBoardsKeyAndPly) {
    auto board = MakeBoard(StartFen);
    // The ply is set by hand, without playing moves; the overload must take it from the board,
    // turning IsMate + 1 into IsMate + 3.
    board->Ply = 2;
    PvTable table;
    table.StoreHashEntry(*board, MoveNumber(6), Constants::IsMate + 1, 5);
    PvTableValue value;
    ASSERT_TRUE(table.TryGetValue(board->StateKey(), value));
    EXPECT_EQ(value.Score, Constants::IsMate + 3);
    EXPECT_EQ(value.Depth, 5);
}

// Differential test against the plain ten-million-slot table, modelled as a map from slot to the
// last entry, through growth of the storage and several clears.
TEST(PvTable, AnswersExactlyAsThePlainSlotArray) {
    std::mt19937_64 random(2024);
    PvTable table;
    for (int round = 0; round < 3; ++round) {
        table.Clear();
        std::unordered_map<std::uint64_t, PvTableValue> plain;
        std::vector<std::uint64_t> keys;
        for (int i = 0; i < 60'000; ++i) {
            // Every fourth key is forced into the slot of an earlier one.
            std::uint64_t key = random();
            if (i % 4 == 3 && !keys.empty()) {
                // Keeps the remainder of an earlier key and adds up to 999 whole turns of Slots,
                // so the new key lands in the same slot but usually differs. Purely random keys
                // would seldom collide.
                key = keys[random() % keys.size()] % Slots + Slots * (random() % 1000);
            }
            keys.push_back(key);
            const Engine::Move move = MoveNumber(i);
            table.StoreHashEntry(key, 0, move, i, i % 9);
            plain[key % Slots] = PvTableValue{move, i, i % 9, key};
        }
        // The map has one element per slot used, so the count must not grow when a slot is
        // overwritten.
        ASSERT_EQ(table.Count(), plain.size());
        for (int i = 0; i < 20'000; ++i) {
            keys.push_back(random());  // mostly misses
        }
        for (const std::uint64_t key : keys) {
            PvTableValue value;
            const auto it = plain.find(key % Slots);
            // Keys that were overwritten are still in the list. Their slot is filled, but by
            // another key, and the table has to report a miss for them.
            const bool expected = it != plain.end() && it->second.StateKey == key;
            ASSERT_EQ(table.TryGetValue(key, value), expected) << key;
            if (expected) {
                EXPECT_EQ(value.Move, it->second.Move);
                EXPECT_EQ(value.Score, it->second.Score);
                EXPECT_EQ(value.Depth, it->second.Depth);
            }
        }
    }
    table.Clear();
    PvTableValue value;
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.TryGetValue(42, value));
}

TEST(PvTable, ClearForgetsEveryEntry) {
    PvTable table;
    for (std::uint64_t key = 1; key <= 5000; ++key) {
        // 7919 shares no factor with ten million, so the 5000 multiples fall into different slots
        // and none hides another before the clear.
        table.StoreHashEntry(key * 7919, 0, MoveNumber(static_cast<int>(key)), 1, 1);
    }
    table.Clear();
    PvTableValue value;
    for (std::uint64_t key = 1; key <= 5000; ++key) {
        ASSERT_FALSE(table.TryGetValue(key * 7919, value));
    }
    // Stores after a clear land as on a fresh table.
    table.StoreHashEntry(7919, 0, MoveNumber(9), 3, 3);
    ASSERT_TRUE(table.TryGetValue(7919, value));
    EXPECT_EQ(value.Move, MoveNumber(9));
    // A count of 1 shows that the clear reset the counter along with the entries.
    EXPECT_EQ(table.Count(), 1u);
}

}  // namespace
