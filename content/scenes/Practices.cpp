#include "content/scenes/PlainGameScene.h"

namespace Content {

// A practice position from the stored settings ("Boardno").
void BuildPractices() {
    BuildPlainGameScene();
}

}  // namespace Content
