#pragma once
// The menu's style panels, the background music, the music and reset buttons, and the game
// scenes' two cameras with their tilt. Every function builds into the active scene of the
// current runtime.
#include <functional>

#include "menus/PieceStyles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Content {

struct StylePanels {
    Platform::GameObject& root;  // "StylesPanel", inactive until shown
    Platform::Ref<Menus::MeshReplacement> meshReplacement;
};

// The piece-style panel (PieceNext, PiecePrevious and a picture of each style's pieces, objects
// "Style 0" .. "Style 5"), the board-style panel (BoardNext, BoardPrevious and a picture of each
// board, "Board 1" .. "Board 5") and a back button ("StylesBack") that calls `onBack`, under one
// root "StylesPanel" on `canvas`. The root starts inactive. The returned Menus::MeshReplacement
// works whether the panel was ever shown or not (the practice starts apply a style through it).
StylePanels BuildStylePanels(Platform::GameObject& canvas, std::function<void()> onBack);

// The one music object "BGSound": safe to call in every scene, a second copy removes itself.
// Its five tracks are rendered on a worker, one after another; the headless backend, which
// plays no sound, gets the object without them.
void AddBackgroundMusic();

// The music on/off picture button "soundonroff" and the button "close" that wipes every stored
// setting and quits.
void AddSoundButtons(Platform::GameObject& canvas);

// In a game scene: the scene's camera (the object tagged "MainCamera") becomes "Cam1", a second
// camera "Cam2" looks at the board from the side, and two buttons switch them
// ("changecamerameth") and tilt the active one ("Onpressed").
void AddCameraControls(Platform::GameObject& canvas);

}  // namespace Content
