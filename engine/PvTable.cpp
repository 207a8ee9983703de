#include "engine/PvTable.h"

#include <cstring>
#include <new>

#include "engine/Board.h"
#include "engine/Constants.h"

namespace Assets::Project::ChessEngine {

void PvTable::Clear() {
    if (!records) {
        Allocate(InitialCapacity);
    }
    occupied = 0;
    ++generation;
    if (generation == 0) {
        // After four billion searches the stamps wrap: wipe once so no stale stamp matches again.
        std::memset(static_cast<void*>(records.get()), 0, capacity * sizeof(Record));
        generation = 1;
    }
}

void PvTable::StoreHashEntry(const Board& board, const ChessEngine::Move& move, int score,
                             int depth) {
    StoreHashEntry(board.StateKey(), board.Ply, move, score, depth);
}

void PvTable::StoreHashEntry(std::uint64_t stateKey, int ply, const ChessEngine::Move& move,
                             int score, int depth) {
    if (score > Constants::IsMate) {
        score += ply;
    } else if (score < -Constants::IsMate) {
        score -= ply;
    }
    const auto slot = static_cast<std::uint32_t>(stateKey % MaxEntries);
    Record& record = FindOrClaim(slot);
    record.stateKey = stateKey;
    record.move = move;
    record.score = score;
    record.depth = depth;
}

bool PvTable::TryGetValue(std::uint64_t stateKey, PvTableValue& value) const {
    const Record* record = Find(static_cast<std::uint32_t>(stateKey % MaxEntries));
    if (record == nullptr || record->stateKey != stateKey) {
        value = PvTableValue{};
        return false;
    }
    value = PvTableValue{record->move, record->score, record->depth, record->stateKey};
    return true;
}

std::uint64_t PvTable::HomeOf(std::uint32_t slot) const {
    // Fibonacci hashing spreads neighbouring slot numbers over the whole power-of-two table.
    return (std::uint64_t{slot} * 0x9E3779B97F4A7C15ull) & (capacity - 1);
}

const PvTable::Record* PvTable::Find(std::uint32_t slot) const {
    if (!records) {
        return nullptr;
    }
    // Entries are never removed within a generation, so the first stale record ends the probe.
    for (std::uint64_t i = HomeOf(slot);; i = (i + 1) & (capacity - 1)) {
        const Record& record = records[i];
        if (record.generation != generation) {
            return nullptr;
        }
        if (record.slot == slot) {
            return &record;
        }
    }
}

PvTable::Record& PvTable::FindOrClaim(std::uint32_t slot) {
    if (!records) {
        Allocate(InitialCapacity);
    }
    for (;;) {
        for (std::uint64_t i = HomeOf(slot);; i = (i + 1) & (capacity - 1)) {
            Record& record = records[i];
            if (record.generation == generation) {
                if (record.slot == slot) {
                    return record;
                }
                continue;
            }
            // A free record: claim it unless the table is due to grow first, or, when it may
            // not grow any more, give up an entry of another slot for it.
            if ((occupied + 1) * 4 > capacity * 3) {
                if (capacity < capacityLimit) {
                    break;
                }
                return Evict(i, slot);
            }
            record.generation = generation;
            record.slot = slot;
            ++occupied;
            return record;
        }
        Grow();
    }
}

PvTable::Record& PvTable::Evict(std::uint64_t freeIndex, std::uint32_t slot) {
    // The probe for `slot` ran from its home to the free record at freeIndex without finding it.
    const std::uint64_t before = (freeIndex + capacity - 1) & (capacity - 1);
    if (freeIndex != HomeOf(slot)) {
        // The record before the free one lies on the slot's probe path: taking it over keeps
        // every probe path unbroken, and the slot is found there from now on.
        Record& record = records[before];
        record.slot = slot;
        return record;
    }
    // The slot's home is free. The nearest record before it ends a run of records (a free record
    // follows it), so no probe path goes through it and it can be given up without a gap; the
    // home is claimed instead, and the count of entries stays the same.
    std::uint64_t last = before;
    while (records[last].generation != generation) {
        last = (last + capacity - 1) & (capacity - 1);
    }
    records[last].generation = generation - 1;
    Record& record = records[freeIndex];
    record.generation = generation;
    record.slot = slot;
    return record;
}

void PvTable::SetMemoryLimit(std::uint64_t bytes) {
    // Growing from n/2 to n records holds 3n/2 records for a moment.
    std::uint64_t limit = InitialCapacity;
    while (limit * 2 <= MaximumCapacity && (limit * 2 + limit) * sizeof(Record) <= bytes) {
        limit *= 2;
    }
    capacityLimit = limit;
    if (records && capacity > capacityLimit) {
        records.reset();
        capacity = 0;
        occupied = 0;
        Allocate(InitialCapacity);
    }
}

void PvTable::Allocate(std::uint64_t newCapacity) {
    // Zeroed memory reads as "never written"; large blocks come straight from the system as
    // untouched pages, so only the records actually used are ever committed.
    void* memory = std::calloc(newCapacity, sizeof(Record));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    records.reset(static_cast<Record*>(memory));
    capacity = newCapacity;
}

void PvTable::Grow() {
    const auto oldRecords = std::move(records);
    const std::uint64_t oldCapacity = capacity;
    Allocate(oldCapacity * 2);
    occupied = 0;
    for (std::uint64_t i = 0; i < oldCapacity; ++i) {
        const Record& old = oldRecords[i];
        if (old.generation == generation) {
            Record& moved = FindOrClaim(old.slot);
            moved = old;
        }
    }
}

}  // namespace Assets::Project::ChessEngine
