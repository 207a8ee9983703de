/*
 * Keeps one process-wide, mutex-guarded table that maps layer names to slots 0 to 31 and registers
 * unknown names on lookup.
 */
#include "platform/core/Layers.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace Platform {

namespace {
struct LayerTable {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default"};
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    LayerTable& t = Table();
    const std::lock_guard lock(t.mutex);
    for (int i = 0; i < 32; ++i)
        if (t.names[i] == name)
            return i;
    // Slot 0 is taken by "Default". Searching and claiming under one lock keeps two threads from
    // registering the same name twice.
    for (int i = 1; i < 32; ++i) {
        if (t.names[i].empty()) {
            t.names[i] = std::string(name);
            return i;
        }
    }
    throw std::length_error("more than 32 layers");
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32)
        return {};
    LayerTable& t = Table();
    const std::lock_guard lock(t.mutex);
    return t.names[layer];
}

}  // namespace Platform
