#pragma once
// A texture image made by our own code (procedural wood, marble, labels ...), RGBA8, row 0 at v =
// 0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    bool repeat = true;              // wrap mode: repeat, or clamp to edge
};

using TexturePtr = std::shared_ptr<const Texture2D>;

}  // namespace Platform
