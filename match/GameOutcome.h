#pragma once
// How a finished game ended, as its PGN record states it: the result and the Termination tag's
// value (the words of the PGN standard). The text on the end panel says the rest.
#include <string>

#include "engine/Constants.h"

namespace Assets::Project::Kestrix {

// Mate, stalemate, resignation, agreement, a claim or an automatic draw: the rules ended it.
inline constexpr const char* kNormalTermination = "normal";
// A clock fell.
inline constexpr const char* kTimeForfeitTermination = "time forfeit";
// The game could not go on (an error stopped the match).
inline constexpr const char* kEmergencyTermination = "emergency";

struct GameOutcome {
    std::string result = "*";  // "1-0", "0-1", "1/2-1/2", or "*" while unknown
    std::string termination;   // empty while the game goes on

    static GameOutcome WinFor(ChessEngine::Color winner,
                              const char* termination = kNormalTermination) {
        return {winner == ChessEngine::White ? "1-0" : "0-1", termination};
    }
    static GameOutcome Drawn(const char* termination = kNormalTermination) {
        return {"1/2-1/2", termination};
    }
    static GameOutcome Stopped() { return {"*", kEmergencyTermination}; }
};

// "White" or "Black".
inline const char* ColourWord(ChessEngine::Color side) {
    return side == ChessEngine::White ? "White" : "Black";
}

inline ChessEngine::Color Opponent(ChessEngine::Color side) {
    return side == ChessEngine::White ? ChessEngine::Black : ChessEngine::White;
}

}  // namespace Assets::Project::Kestrix
