#pragma once
// The boards of a game scene: one object per board, "Board 1" .. "Board 5". The first is shown
// unless the stored "BoardNo" names another (GameBoardSwitch). A board's mesh and texture are made
// the first time its object is shown, so a scene never pays for the boards it does not show.
namespace Content {

void BuildGameBoards();

// The one board "BoardNo" names (1..5; any other value keeps the first) as the object "Board",
// for the scenes that do not switch boards.
void BuildStoredBoard();

}  // namespace Content
