#pragma once

#include <string>
#include <string_view>

#include "engine/Types.h"

namespace Assets::Project::ChessEngine {

// One-character text forms of files, ranks, colours and squares. An index outside the label
// table is a caller error and throws std::out_of_range.
struct FileMethods {
    static constexpr std::string_view FileLabels = "abcdefgh";
    static std::string GetLabel(int file);
};

struct RankMethods {
    static constexpr std::string_view RankLabels = "12345678";
    static std::string GetLabel(int rank);
};

struct ColorMethods {
    static constexpr std::string_view ColorLabels = "wb-";
    static std::string GetLabel(int color);
};

struct SquareMethods {
    static constexpr std::string_view FileLabels = "abcdefgh";
    static constexpr std::string_view RankLabels = "12345678";
    // "-" for Square::None, otherwise file letter and rank digit ("e3").
    static std::string GetLabel(int square);
    static std::string GetLabel(Square square) { return GetLabel(ToInt(square)); }
};

}  // namespace Assets::Project::ChessEngine
