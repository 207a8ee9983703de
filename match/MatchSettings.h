#pragma once
// What a game scene chooses about its match: where the game starts, who plays, how a computer's
// move is paced, whether the pieces are characters, and the texts its log lines carry. The
// scene's builder fills one of these; the controller asks nothing else about the scene it runs.
#include <string>

#include "engine/Constants.h"
#include "match/ComputerPlayer.h"

namespace Assets::Project::Kestrix {

inline constexpr const char* kStartFen = ChessEngine::kStartPositionFen;

enum class MatchStart {
    Standard,        // `MatchSettings::startFen`, the standard position unless a test sets another
    StoredPractice,  // the stored practice position, or the standard one if it cannot be played
    FiledGame,       // the game the custom-game panel filed, or the standard position
    TypedPosition,   // the position the custom-game panel filed; without one, back to
                     // `MatchSettings::sceneToGoBack`
};

// Where the players come from.
enum class MatchPlayers {
    Stored,                // the stored settings (kinds, depths, names)
    PanelWithStoredNames,  // the custom-game panel's kinds and depths, the stored names
    PanelAsColours,        // the custom-game panel's kinds and depths, "White player" and
                           // "Black player" (from the players' store)
};

// How a computer's move is paced.
enum class ComputerPacing {
    Immediate,         // shown as soon as it is found
    PauseAfterMove,    // each one followed by a pause of `pauseSeconds` before the next
    WaitForReadiness,  // shown once the characters are ready for it (`computerWaitsOn`)
    DistancePauses,    // each one (and the first) after a pause that grows with how far the
                       // move before it went
};

// The readiness flag a computer's move waits on before it is shown.
enum class ComputerWaitsOn {
    PersonsMove,         // `Pause`: a person's move is still being shown
    OtherComputersMove,  // `botmove`: the other computer's move is still being shown
};

struct MatchSettings {
    MatchStart start = MatchStart::Standard;
    std::string startFen = kStartFen;
    // Read with a typed-position start; every other start plays the stored players.
    MatchPlayers players = MatchPlayers::Stored;

    ComputerPacing pacing = ComputerPacing::Immediate;
    float pauseSeconds = 2.0f;
    ComputerWaitsOn computerWaitsOn = ComputerWaitsOn::PersonsMove;

    // Whether the pieces are characters that walk and fight: a person's turn then opens once
    // every character stands after the move before.
    bool characters = false;
    // The scene a start without what it needs hands back to.
    std::string sceneToGoBack = "MainMenu";

    // The line a computer shows while it searches, and whether it logs its move.
    ComputerVoice computerVoice{" is calculating.", false};
    // The prefix of the controller's log lines, and the lines that name the kind of player on
    // turn as each turn begins (none when empty).
    std::string logName = "GameController";
    std::string personTurnLog{};
    std::string computerTurnLog{};
};

}  // namespace Assets::Project::Kestrix
