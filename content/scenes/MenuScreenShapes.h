#pragma once
// The main menu on a tall screen (a phone held upright): the main screen's buttons in one column,
// a form's two cards one above the other, and nothing wider than the screen. Wide screens keep
// the layout the menu is built with.
#include "platform/core/GameObject.h"

namespace Content {

// After every panel of the menu's canvas exists.
void AddMenuScreenShapes(Platform::GameObject& canvas);

}  // namespace Content
