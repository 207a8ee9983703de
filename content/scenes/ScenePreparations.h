#pragma once
// What a game scene needs made before it is built, made on a worker thread while the loading
// screen shows: the chosen board, the pieces of every style and their materials.
#include <functional>

namespace Content {

void PreparePlainGameScene(const std::function<void(float)>& reportShare);

}  // namespace Content
