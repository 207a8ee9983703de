#pragma once
// What a reader of the screen sees: "scene: NAME" first, then "position: FEN" while a game's
// board is in the scene, then every visible text, one line "objectName: text" each, in draw
// order. Controls that show no text are left out.
#include <ostream>

namespace Assets::Project::Kestrix {

void WriteVisibleTexts(std::ostream& out);

}  // namespace Assets::Project::Kestrix
