#pragma once
// The game the next review screen opens: set by whoever leads there (a game's end panel, the
// saved games), taken once by the screen; and where the screen's way back leads. Main thread
// only.
#include <optional>
#include <string>

namespace Assets::Project::Kestrix {

struct ReviewRequest {
    // The game as PGN text; `fromSavedGames`: the way back opens the saved games again.
    static void Set(std::string pgn, bool fromSavedGames = false);
    static std::optional<std::string> TakePgn();
    // Whether the last review was opened from the saved games (asked once by the menu).
    static bool TakeReturnToSavedGames();
};

}  // namespace Assets::Project::Kestrix
