/*
 * Keeps search results in two-entry buckets chosen by the position key, with one age byte per
 * bucket for its first entry. Store decides which entry gives way, and Probe looks at the first
 * before the second. Probe returns a pointer into the table itself, so a later Store may change
 * what it shows, and Resize or Clear ends its validity.
 */
#include "engine/analysis/TranspositionTable.h"

#include <algorithm>
#include <new>

namespace Assets::Project::ChessEngine::Analysis {

TranspositionTable::TranspositionTable(std::size_t megabytes) {
    Resize(megabytes);
}

void TranspositionTable::Resize(std::size_t megabytes) {
    const std::size_t bytes = std::max<std::size_t>(megabytes, 1) << 20;
    // A bucket takes two entries and one age byte: with 16-byte entries that is 33 bytes, so 16
    // megabytes hold 508400 buckets.
    bucketCount = std::max<std::size_t>(bytes / (2 * EntryBytes + 1), 1);
    Allocate();
}

void TranspositionTable::Allocate() {
    // The old storage goes back before the new is taken, so the peak stays near one table.
    entries.reset();
    ages.reset();
    entries.reset(static_cast<TableEntry*>(std::calloc(bucketCount * 2, EntryBytes)));
    ages.reset(static_cast<std::uint8_t*>(std::calloc(bucketCount, 1)));
    if (!entries || !ages) {
        throw std::bad_alloc();
    }
    generation = 0;
}

void TranspositionTable::Clear() {
    Allocate();
}

const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
    const std::size_t slot = BucketOf(key);
    // The bound test is needed because an empty entry has key 0 and would otherwise match a
    // position whose key is 0.
    if (entries[slot].key == key && entries[slot].bound != Bound::None) {
        return &entries[slot];
    }
    if (entries[slot + 1].key == key && entries[slot + 1].bound != Bound::None) {
        return &entries[slot + 1];
    }
    return nullptr;
}

void TranspositionTable::Store(std::uint64_t key, std::int32_t move, int score, int depth,
                               Bound bound) {
    const std::size_t slot = BucketOf(key);
    TableEntry& deep = entries[slot];
    std::uint8_t& age = ages[slot / 2];
    const TableEntry entry{key, move, static_cast<std::int16_t>(score),
                           static_cast<std::int8_t>(std::clamp(depth, -1, 127)), bound};
    // Only a deeper result of the current search for another position holds its place: against
    // depth 8, a new depth 5 goes to the second entry.
    if (deep.bound == Bound::None || age != generation || depth >= deep.depth || deep.key == key) {
        // Keep the move of a shallower store of the same position when the new one has none.
        if (entry.move == 0 && deep.key == key) {
            TableEntry kept = entry;
            kept.move = deep.move;
            deep = kept;
        } else {
            deep = entry;
        }
        age = generation;
        return;
    }
    entries[slot + 1] = entry;
}

int TranspositionTable::Hashfull() const {
    const std::size_t sample = std::min<std::size_t>(1000, bucketCount);
    if (sample == 0) {
        return 0;
    }
    std::size_t used = 0;
    for (std::size_t b = 0; b < sample; ++b) {
        // Both tests matter: in a fresh table the ages equal generation 0 although the entries are
        // empty.
        if (entries[b * 2].bound != Bound::None && ages[b] == generation) {
            ++used;
        }
    }
    return static_cast<int>(used * 1000 / sample);
}

}  // namespace Assets::Project::ChessEngine::Analysis
