#pragma once

#include <string>
#include <string_view>

namespace Assets::Project::ChessEngine {

// Text from a file or another program as it may be quoted in a message: control bytes (and
// DEL) written as \xNN, so that a message never moves the cursor, rings or clears a terminal.
std::string EscapeControlBytes(std::string_view text);

}  // namespace Assets::Project::ChessEngine
