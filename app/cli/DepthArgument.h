#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "app/cli/Command.h"
#include "engine/Constants.h"

namespace Kestrix::Cli {

// A DEPTH argument of perft, search and bench: a whole number from 1 to the search's ply limit
// (each level of a count or search holds its own move list on the stack).
inline int ParseDepth(std::string_view text) {
    using Assets::Project::ChessEngine::Constants;
    int depth = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw BadUsage("DEPTH must be a whole number, got \"" + std::string(text) + "\"");
    }
    if (depth < 1 || depth > Constants::MaxSearchDepth) {
        throw BadUsage("DEPTH must be between 1 and " + std::to_string(Constants::MaxSearchDepth));
    }
    return depth;
}

}  // namespace Kestrix::Cli
