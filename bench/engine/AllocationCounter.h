#pragma once

#include <cstdint>

namespace EngineBench {

// Number of calls of the global operator new (all forms) since the program started. The bench
// replaces operator new to count them; the engine itself is built as it always is.
std::uint64_t HeapAllocations();

}  // namespace EngineBench
