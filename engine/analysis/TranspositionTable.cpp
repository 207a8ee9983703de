#include "engine/analysis/TranspositionTable.h"

#include <algorithm>

namespace Assets::Project::ChessEngine::Analysis {

TranspositionTable::TranspositionTable(std::size_t megabytes) {
    Resize(megabytes);
}

void TranspositionTable::Resize(std::size_t megabytes) {
    const std::size_t bytes = std::max<std::size_t>(megabytes, 1) << 20;
    std::size_t buckets = 1;
    while (buckets * 2 * 2 * EntryBytes <= bytes) {
        buckets *= 2;
    }
    // Give the old storage back before taking the new, so the peak stays near one table.
    entries = std::vector<TableEntry>();
    ages = std::vector<std::uint8_t>();
    entries.assign(buckets * 2, TableEntry{});
    ages.assign(buckets, 0);
    bucketMask = buckets - 1;
}

void TranspositionTable::Clear() {
    std::fill(entries.begin(), entries.end(), TableEntry{});
    std::fill(ages.begin(), ages.end(), std::uint8_t{0});
    generation = 0;
}

const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
    const std::size_t slot = BucketOf(key);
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
    const std::size_t sample = std::min<std::size_t>(1000, ages.size());
    if (sample == 0) {
        return 0;
    }
    std::size_t used = 0;
    for (std::size_t b = 0; b < sample; ++b) {
        if (entries[b * 2].bound != Bound::None && ages[b] == generation) {
            ++used;
        }
    }
    return static_cast<int>(used * 1000 / sample);
}

}  // namespace Assets::Project::ChessEngine::Analysis
