#pragma once
// Every visible text of the screen, one line "objectName: text" each, in draw order. Controls
// that show no text are left out.
#include <ostream>

namespace Assets::Project::Kestrix {

void WriteVisibleTexts(std::ostream& out);

}  // namespace Assets::Project::Kestrix
