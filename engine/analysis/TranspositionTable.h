#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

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

// The analysis search's transposition table: as many two-entry buckets as fit in a size in
// megabytes, allocated once when the size is set and never during a search. The first
// entry of a bucket keeps the deepest result of the current search, the second always takes
// the newest.
class TranspositionTable {
  public:
    static constexpr std::size_t EntryBytes = sizeof(TableEntry);
    static_assert(std::is_trivially_copyable_v<TableEntry>);

    explicit TranspositionTable(std::size_t megabytes = 16);

    // Sets the size (at least one bucket) and empties the table.
    void Resize(std::size_t megabytes);
    void Clear();
    // Starts a new search: entries of earlier searches may be replaced before deeper ones.
    void NewSearch() { ++generation; }

    // The entry of `key`, or nullptr.
    const TableEntry* Probe(std::uint64_t key) const;
    void Store(std::uint64_t key, std::int32_t move, int score, int depth, Bound bound);

    // Entries and their ages together.
    std::size_t SizeInBytes() const { return bucketCount * (2 * EntryBytes + 1); }
    // Permille of the first slots of the first thousand buckets used in this search.
    int Hashfull() const;

  private:
    std::size_t BucketOf(std::uint64_t key) const {
        // The high half of key * count: an even spread over any number of buckets.
        const auto product = static_cast<unsigned __int128>(key) * bucketCount;
        return static_cast<std::size_t>(product >> 64) * 2;
    }

    // Zeroed memory straight from the system: a large table costs nothing until it is used, so
    // setting the size or emptying the table never holds up the next search. An all-zero entry
    // is an empty one.
    struct Release {
        void operator()(void* memory) const { std::free(memory); }
    };
    void Allocate();

    std::unique_ptr<TableEntry[], Release> entries;
    std::unique_ptr<std::uint8_t[], Release> ages;  // the search that wrote each first slot
    std::size_t bucketCount = 0;
    std::uint8_t generation = 0;
};

}  // namespace Assets::Project::ChessEngine::Analysis
