#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Assets::Project::ChessEngine::Analysis {

// What a stored score says about the position's true value.
enum class Bound : std::uint8_t { None, Upper, Lower, Exact };

struct TableEntry {
    std::uint64_t key = 0;
    std::int32_t move = 0;  // the Move's packed value, 0 for none
    std::int16_t score = 0;
    std::int8_t depth = 0;
    Bound bound = Bound::None;
};

// The analysis search's transposition table: a fixed number of two-entry buckets chosen from a
// size in megabytes, allocated once when the size is set and never during a search. The first
// entry of a bucket keeps the deepest result of the current search, the second always takes
// the newest.
class TranspositionTable {
  public:
    static constexpr std::size_t EntryBytes = sizeof(TableEntry);

    explicit TranspositionTable(std::size_t megabytes = 16);

    // Sets the size (at least one bucket; the largest power of two of buckets that fits) and
    // empties the table.
    void Resize(std::size_t megabytes);
    void Clear();
    // Starts a new search: entries of earlier searches may be replaced before deeper ones.
    void NewSearch() { ++generation; }

    // The entry of `key`, or nullptr.
    const TableEntry* Probe(std::uint64_t key) const;
    void Store(std::uint64_t key, std::int32_t move, int score, int depth, Bound bound);

    std::size_t SizeInBytes() const { return entries.size() * EntryBytes; }
    // Permille of the first slots of the first thousand buckets used in this search.
    int Hashfull() const;

  private:
    std::size_t BucketOf(std::uint64_t key) const {
        return static_cast<std::size_t>(key & bucketMask) * 2;
    }

    std::vector<TableEntry> entries;
    std::vector<std::uint8_t> ages;  // the search that wrote each first slot
    std::uint64_t bucketMask = 0;
    std::uint8_t generation = 0;
};

}  // namespace Assets::Project::ChessEngine::Analysis
