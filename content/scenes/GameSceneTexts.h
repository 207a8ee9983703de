#pragma once
// The on-screen texts every game scene shares: the turn line and the error line in the same place
// at the top, the search report at the bottom, the end panel with its result and "Main menu", and
// the undo button. The scenes differ only in their text controller and its result field.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"

namespace Content {

// Lays the texts out under `canvas` and sets the controller's fields; returns the end panel's
// result text (object `resultName`) for the controller's own result field.
Platform::Text& BuildGameTexts(Platform::GameObject& canvas,
                               ::Assets::Project::Kestrix::GameUiController& ui,
                               const std::string& resultName);

// The undo button "backButton", hidden until a person is asked to move.
Platform::GameObject& BuildUndoButton(Platform::GameObject& canvas);

}  // namespace Content
