#pragma once
// What a game scene gets beside the pieces and the texts: the board markers (last move, the
// selected piece's squares, check) and the move list with its save button.
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
}

namespace Content {

void AddBoardMarkers(::Assets::Project::Kestrix::MatchController& controller);
// The panel "MoveList" on the right of the screen and the button "SavePgn" under it.
void AddGameRecordPanel(Platform::GameObject& canvas,
                        ::Assets::Project::Kestrix::MatchController& controller);

// The promotion picker (buttons PromoteQueen, PromoteRook, PromoteBishop, PromoteKnight), set as
// the controller's picker.
void AddPromotionPicker(Platform::GameObject& canvas,
                        ::Assets::Project::Kestrix::MatchController& controller);

// The move, capture, castling, check and game-end sounds of a plain game scene.
void AddMoveSounds(::Assets::Project::Kestrix::MatchController& controller);

}  // namespace Content
