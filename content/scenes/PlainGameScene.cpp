#include "content/scenes/PlainGameScene.h"

namespace Content {

GameSceneChoices PlainGameSceneChoices(const ::Assets::Project::Kestrix::MatchSettings& match) {
    GameSceneChoices choices;
    choices.look = PieceLook::PlainPieces;
    choices.match = match;
    // The plain scenes' computers say they are one, and log the move they return.
    choices.match.computerVoice = {" (Bot) is calculating.", true};
    choices.boards = BoardChoice::AllSwitchable;
    choices.camera = kPlainPiecesCamera;
    choices.highlight = HighlightKind::PieceMaterials;
    choices.undo = kPlainPiecesUndo;
    choices.music = true;
    choices.moveSounds = true;
    return choices;
}

}  // namespace Content
