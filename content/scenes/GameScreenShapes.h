#pragma once
// The plain game scene on screens of every shape: where its texts, buttons and panels go on a
// wide and on a tall screen, and its two cameras framing the board between them.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace Content {

using PieceTemplates = std::vector<std::shared_ptr<Platform::GameObject>>;

// After every control and both cameras ("Cam1", "Cam2") of the scene exist. `pieces`: the
// scene's piece templates, whose tallest must stay in view over the far rank.
void AddGameScreenShapes(Platform::GameObject& canvas, const PieceTemplates& pieces);

}  // namespace Content
