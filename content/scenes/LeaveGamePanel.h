#pragma once
// The question a back press in a game asks: the modal panel "LeaveGame" with "Leave" (LeaveYes,
// back to the main menu) and "Stay" (LeaveNo), hidden until the back key or the game's own
// "Menu" button (LeaveGameButton) is pressed.
#include "platform/core/GameObject.h"

namespace Content {

void AddLeaveGamePanel(Platform::GameObject& canvas);

}  // namespace Content
