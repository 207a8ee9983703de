#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "engine/PvTable.h"
#include "engine/SearchInfo.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;
using Engine::PvTable;
using Engine::PvTableValue;

constexpr std::uint64_t Slots = PvTable::MaxEntries;
constexpr std::uint64_t MiB = 1 << 20;

// The storage and, while it grows, the old storage beside it (half as large) stay in the limit.
void ExpectWithin(const PvTable& table, std::uint64_t limit) {
    EXPECT_LE(table.AllocatedBytes() + table.AllocatedBytes() / 2, limit);
    EXPECT_LE(table.Count() * 4, table.Capacity() * 3);
}

// Far more slots than the limit holds: the storage stays within it, every answer given is the
// last entry stored for that key, the entry just stored is always found, and as long as the
// entries fit the answers are exactly those of the unbounded table.
TEST(PvTableLimit, StorageStaysWithinTheLimitAndAnswersStayTrue) {
    for (const std::uint64_t limit : {MiB, 3 * MiB}) {
        SCOPED_TRACE(limit);
        std::mt19937_64 random(limit);
        PvTable table;
        table.SetMemoryLimit(limit);
        table.Clear();
        const std::uint64_t fitting = table.CapacityLimit() * 3 / 4;
        std::unordered_map<std::uint64_t, PvTableValue> plain;  // slot -> last entry stored
        std::vector<std::uint64_t> keys;
        for (int i = 0; i < 200'000; ++i) {
            std::uint64_t key = random();
            if (i % 5 == 4) {
                key = keys[random() % keys.size()] % Slots + Slots * (random() % 1000);
            }
            keys.push_back(key);
            const Engine::Move move = Engine::Move::Make(21 + i % 64, 22 + i % 60);
            table.StoreHashEntry(key, 0, move, i, i % 9);
            plain[key % Slots] = PvTableValue{move, i, i % 9, key};
            PvTableValue value;
            ASSERT_TRUE(table.TryGetValue(key, value)) << i;
            ASSERT_EQ(value.Score, i);
            if (plain.size() == fitting) {
                // The last moment everything fits: nothing may be missing yet.
                EXPECT_EQ(table.Count(), plain.size());
                for (const auto& [slot, entry] : plain) {
                    ASSERT_TRUE(table.TryGetValue(entry.StateKey, value)) << slot;
                    ASSERT_EQ(value.Score, entry.Score);
                }
            }
        }
        ASSERT_GT(plain.size(), fitting) << "the entries must overflow the limit";
        ExpectWithin(table, limit);
        EXPECT_EQ(table.Capacity(), table.CapacityLimit());
        std::uint64_t found = 0;
        for (const std::uint64_t key :
             std::unordered_set<std::uint64_t>(keys.begin(), keys.end())) {
            PvTableValue value;
            if (table.TryGetValue(key, value)) {
                ++found;
                const PvTableValue& last = plain.at(key % Slots);
                ASSERT_EQ(last.StateKey, key);
                ASSERT_EQ(value.Score, last.Score);
                ASSERT_EQ(value.Move, last.Move);
                ASSERT_EQ(value.Depth, last.Depth);
            }
        }
        // Overwritten entries are gone, but the table is not emptied by the overflow.
        EXPECT_GT(found, table.Capacity() / 2);
        EXPECT_LE(found, table.Count());
    }
}

TEST(PvTableLimit, ALoweredLimitGivesTheStorageBack) {
    PvTable table;
    table.Clear();
    for (std::uint64_t key = 0; key < 100'000; ++key) {
        table.StoreHashEntry(key * 7919, 0, Engine::Move::Make(21, 31), 1, 1);
    }
    ASSERT_GT(table.AllocatedBytes(), MiB);
    table.SetMemoryLimit(MiB);
    ExpectWithin(table, MiB);
    table.Clear();
    for (std::uint64_t key = 0; key < 100'000; ++key) {
        table.StoreHashEntry(key * 7919, 0, Engine::Move::Make(21, 31), 1, 1);
    }
    ExpectWithin(table, MiB);
    // The smallest limit still keeps the initial storage.
    table.SetMemoryLimit(0);
    EXPECT_GT(table.CapacityLimit(), 0u);
}

// A search whose entries fit the limit is the unbounded search; one that overflows a small limit
// still ends with a legal line and stays within the limit.
TEST(PvTableLimit, SearchesThatFitAreUnchangedAndOthersStayWithinTheLimit) {
    const char* fen = "r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1";
    const auto search = [&](std::uint64_t limit, Engine::Board& board) {
        if (limit != 0) {
            board.GetPvTable().SetMemoryLimit(limit);
        }
        Engine::SearchInfo info;
        info.DepthLimit = 5;
        board.SearchPosition(info);
        return info.NodesVisited;
    };
    Engine::Board unbounded(fen);
    const std::int64_t nodes = search(0, unbounded);
    const std::uint64_t entries = unbounded.GetPvTable().Count();

    Engine::Board fitting(fen);
    EXPECT_EQ(search(64 * MiB, fitting), nodes);
    ASSERT_LE(entries * 4, fitting.GetPvTable().CapacityLimit() * 3);
    EXPECT_EQ(MoveTexts(fitting.PvMoves), MoveTexts(unbounded.PvMoves));

    Engine::Board small(fen);
    EXPECT_EQ(search(MiB / 16, small), nodes);  // the table never changes the tree
    ASSERT_GT(entries * 4, small.GetPvTable().CapacityLimit() * 3) << "must overflow";
    ExpectWithin(small.GetPvTable(), MiB / 16);
    ASSERT_FALSE(small.PvMoves.empty());
    EXPECT_TRUE(small.MoveExists(small.PvMoves.front()));
    EXPECT_EQ(small.PvMoves.front(), unbounded.PvMoves.front());
}

}  // namespace
