#pragma once
// Named layers (up to 32) and masks of them for ray casts. "Default" is layer 0; other names get
// the next free layer the first time they are used.
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct LayerMask {
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
    static int NameToLayer(std::string_view name);  // std::length_error past 32 names
    static std::string LayerToName(int layer);      // "" for an unused layer
    static std::uint32_t GetMask(std::string_view name) { return 1u << NameToLayer(name); }
};

}  // namespace Platform
