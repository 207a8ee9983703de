#pragma once
// The controls of a game scene that lead to the analysis: the "Hint" button with the squares it
// marks, and the end panel's "Review" button, which opens the game just played on the review
// screen.
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
}

namespace Content {

void AddMoveHint(Platform::GameObject& canvas,
                 ::Assets::Project::Kestrix::MatchController& controller);

// On the end panel `win`, beside its button back to the menu.
void AddReviewButton(Platform::GameObject& win);

}  // namespace Content
