#pragma once
// One builder for every game scene. A scene is its choices: how the pieces look, the settings of
// its match, which boards it holds, where the camera stands, where the spawner
// stands and how the characters walk, how a selection is marked, whether it has an undo, music and
// move sounds. Each scene's function fills these fields; the objects and their names come from
// here.
#include <optional>

#include <glm/glm.hpp>

#include "content/scenes/GameUndo.h"
#include "content/scenes/SceneCamera.h"
#include "match/MatchSettings.h"

namespace Content {

enum class PieceLook {
    PlainPieces,  // pieces that jump to their squares; result text "WinText"
    Characters,   // characters that walk and fight, with the viewpoints they turn to and the
                  // readiness flags of "CurrentWrapper"; result text "Wintext"
};

enum class BoardChoice {
    AllSwitchable,  // "Board 1" .. "Board 5", the stored one shown, switched by "setBoard"
    StoredOnly,     // one object "Board" with the stored board's look
};

// How the selected piece is marked.
enum class HighlightKind {
    PieceMaterials,        // the plain piece turns gold (Visualizer; the plain look's)
    OutlinedPersonsMoves,  // the character turns gold with an outline; a computer's selection
                           // stays unmarked (AnimatedMatchHighlight)
    EveryMove,             // the character turns gold without an outline, whoever moves
                           // (TypedPositionHighlight)
};

// The spawner is the plain pieces' Spawner or the characters' AnimatedMatchSpawner, as the look
// says.
struct SpawnerChoices {
    // Where "Spawner" stands: a move's `distance` (and the pause that follows it) is measured
    // from here.
    glm::vec3 position{0.0f};
    // Whether the characters walk and fight their moves, or every move is placed at once.
    bool walks = false;
    // How fast the characters walk a move, in world units a second (none: the agents' own speed).
    std::optional<float> walkSpeed;
};

struct GameSceneChoices {
    PieceLook look = PieceLook::PlainPieces;
    ::Assets::Project::Kestrix::MatchSettings match;
    BoardChoice boards = BoardChoice::AllSwitchable;
    CameraPlacement camera = kPlainPiecesCamera;
    SpawnerChoices spawner;
    HighlightKind highlight = HighlightKind::PieceMaterials;
    // "gamemanager" (AnimatedMatchSupport): the undo button and the body capsules of the
    // characters of a game played from the start.
    bool matchSupport = false;
    std::optional<GameUndoChoices> undo;
    bool music = false;
    bool moveSounds = false;
};

// Builds the objects of a game scene in the active scene of the current runtime. The board is
// the one "BoardNo" names (1..5); any other value keeps the first board.
void BuildGameScene(const GameSceneChoices& choices);

}  // namespace Content
