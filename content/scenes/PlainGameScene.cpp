#include "content/scenes/PlainGameScene.h"

namespace Content {

GameSceneChoices PlainGameSceneChoices(
    const ::Assets::Project::Kestrix::PlainMatchSettings& match) {
    GameSceneChoices choices;
    choices.look = PieceLook::PlainPieces;
    choices.match = match;
    choices.boards = BoardChoice::AllSwitchable;
    choices.camera = kPlainPiecesCamera;
    choices.undo = kPlainPiecesUndo;
    choices.music = true;
    choices.moveSounds = true;
    return choices;
}

}  // namespace Content
