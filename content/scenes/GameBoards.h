#pragma once
// The boards of a game scene: one object per board, "Board 1" .. "Board 5". The first is shown
// unless the stored "BoardNo" names another (GameBoardSwitch). A board's mesh and texture are made
// the first time its object is shown, so a scene never pays for the boards it does not show.
namespace Content {

void BuildGameBoards();

}  // namespace Content
