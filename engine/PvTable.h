#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/Move.h"

namespace Assets::Project::ChessEngine {

class Board;

// One entry of the principal-variation table.
struct PvTableValue {
    ChessEngine::Move Move;
    int Score = 0;
    int Depth = 0;
    std::uint64_t StateKey = 0;
};

// The principal-variation table: MaxEntries direct-mapped slots (slot = key mod MaxEntries), each
// holding at most one entry, replaced unconditionally by every store.
//
// A search touches only a few hundred thousand slots, so the slots are kept in a compact
// open-addressing map from slot number to entry instead of ten million preallocated records. It
// grows on demand (the only allocations, and only when a search stores more distinct slots than
// any earlier search on this table), and every entry carries the generation that wrote it, so
// Clear is constant time: bumping the generation makes every older entry read as an empty slot.
// The answers are exactly those of the plain ten-million-slot array.
//
// A memory limit may bound the storage (a long analysis would otherwise grow it to hundreds of
// megabytes). Searches whose entries fit below the limit get exactly the same answers; once the
// bounded storage is as full as it may get, each store of a new slot overwrites an entry of
// another slot, and a lookup of the overwritten slot misses.
class PvTable {
  public:
    static constexpr std::uint64_t MaxEntries = 10'000'000;

    PvTable() = default;
    PvTable(const PvTable&) = delete;
    PvTable& operator=(const PvTable&) = delete;

    void Clear();
    // Stores under the board's current key, mate scores adjusted by the board's ply.
    void StoreHashEntry(const Board& board, const ChessEngine::Move& move, int score, int depth);
    // The same store for an explicit key and ply.
    void StoreHashEntry(std::uint64_t stateKey, int ply, const ChessEngine::Move& move, int score,
                        int depth);
    bool TryGetValue(std::uint64_t stateKey, PvTableValue& value) const;

    // Number of occupied slots since the last Clear.
    std::uint64_t Count() const { return occupied; }
    // Number of records the storage currently holds room for.
    std::uint64_t Capacity() const { return capacity; }
    // Bytes of the storage currently allocated.
    std::uint64_t AllocatedBytes() const { return capacity * sizeof(Record); }

    // Bounds the storage to `bytes`, including the moment of growing, when the old and the new
    // storage exist together (at least the initial storage is always kept). Storage beyond a
    // lowered limit is given back at once, with all entries; call it between searches.
    void SetMemoryLimit(std::uint64_t bytes);
    // The most records the storage may grow to under the current limit.
    std::uint64_t CapacityLimit() const { return capacityLimit; }

  private:
    struct Record {
        std::uint64_t stateKey;
        ChessEngine::Move move;
        std::int32_t score;
        std::int32_t depth;
        std::uint32_t generation;  // 0: never written (zeroed memory)
        std::uint32_t slot;        // stateKey mod MaxEntries
    };
    struct FreeDeleter {
        void operator()(Record* records) const { std::free(records); }
    };

    static constexpr std::uint64_t InitialCapacity = std::uint64_t{1} << 10;
    static constexpr std::uint64_t MaximumCapacity = std::uint64_t{1} << 24;

    std::uint64_t HomeOf(std::uint32_t slot) const;
    const Record* Find(std::uint32_t slot) const;
    Record& FindOrClaim(std::uint32_t slot);
    void Allocate(std::uint64_t newCapacity);
    void Grow();
    Record& Evict(std::uint64_t freeIndex, std::uint32_t slot);

    std::unique_ptr<Record[], FreeDeleter> records;
    std::uint64_t capacity = 0;
    std::uint64_t capacityLimit = MaximumCapacity;
    std::uint64_t occupied = 0;
    std::uint32_t generation = 1;
};

}  // namespace Assets::Project::ChessEngine
