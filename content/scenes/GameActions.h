#pragma once
// The row of game actions in every game with a person: "Resign" (Resign, with the question
// ResignYes / ResignNo), "Offer draw" (OfferDraw) and, when the person on turn may claim one,
// "Claim draw" (ClaimDraw); the standing offer between two people (DrawOffer: AcceptDraw,
// DeclineDraw); and the computer's thinking on the search line. The row lays out whichever of its
// buttons are shown, so more actions can join it as buttons of "GameActions".
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {
class MatchController;
}

namespace Content {

// After the game texts (`searchLine` is the search line) and before the screen shapes.
void AddGameActions(Platform::GameObject& canvas,
                    ::Assets::Project::Kestrix::MatchController& controller,
                    Platform::Text& searchLine);

// Adds a button of its own to the row of game actions (shown while the row is).
Platform::Button& AddGameActionButton(Platform::GameObject& row, const std::string& name,
                                      const std::string& label);

}  // namespace Content
