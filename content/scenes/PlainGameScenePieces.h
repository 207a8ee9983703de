#pragma once
// The twelve piece templates of the plain game scenes (index 1..12 as the engine numbers pieces,
// entry 0 empty): a mesh of the current piece style, the side's material, a capsule collider on
// the layer "Pieces" and the component that names the square. Made once and kept for the run,
// so a style applied to them lasts across scenes.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace Content {

inline constexpr int kPlainPieceTemplateCount = 13;

std::vector<std::shared_ptr<Platform::GameObject>>& PlainPieceTemplates();

}  // namespace Content
