/*
 * Keeps one pending request in a function's static variable, so it outlives the screen that set
 * it. Set replaces both values, while each Take call clears only its own.
 */
#include "presentation/review/ReviewRequest.h"

#include <utility>

namespace Assets::Project::Kestrix {

namespace {

struct Pending {
    std::optional<std::string> pgn;
    bool returnToSavedGames = false;
};

Pending& State() {
    static Pending pending;
    return pending;
}

}  // namespace

void ReviewRequest::Set(std::string pgn, bool fromSavedGames) {
    State().pgn = std::move(pgn);
    State().returnToSavedGames = fromSavedGames;
}

std::optional<std::string> ReviewRequest::TakePgn() {
    std::optional<std::string> taken = std::move(State().pgn);
    // A moved-from optional still counts as holding a value; without the reset a second call would
    // return a leftover string.
    State().pgn.reset();
    return taken;
}

bool ReviewRequest::TakeReturnToSavedGames() {
    const bool value = State().returnToSavedGames;
    State().returnToSavedGames = false;
    return value;
}

}  // namespace Assets::Project::Kestrix
