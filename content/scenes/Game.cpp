#include "content/scenes/PlainGameScene.h"

namespace Content {

// The computer against itself (or a person), one computer move at most every 2 seconds.
void BuildGame() {
    BuildPlainGameScene();
}

}  // namespace Content
