#pragma once
// The plain game scene on screens of every shape: where its texts, buttons and panels go on a
// wide and on a tall screen, and its two cameras framing the board between them.
#include "platform/core/GameObject.h"

namespace Content {

// After every control and both cameras ("Cam1", "Cam2") of the scene exist.
void AddGameScreenShapes(Platform::GameObject& canvas);

}  // namespace Content
