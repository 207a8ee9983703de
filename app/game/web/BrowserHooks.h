#pragma once
// The browser build's side of the page: the window it opens and small read-only hooks the page
// (and its test) can call between frames.
#include "app/game/GameOptions.h"

namespace Game {

// WebGL 2 is OpenGL ES 3.0; the canvas fills the page; stored settings are copied to the
// browser's lasting storage after every write.
void PrepareBrowserPage(GameOptions& options);

}  // namespace Game
