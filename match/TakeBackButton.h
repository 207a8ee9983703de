#pragma once
// The undo button's component in every game scene: takes back the last move between two people,
// or the computer's answer and the person's move before it against the computer, on the board
// and in the scene. The first four take-backs of a scene are free; after them the button opens the
// offer panel, whose advert buys one more. Nothing is taken back while the computer is moving.
//
// Where the pieces are characters (TakeBackSettings::characters) nothing is taken back either
// while a character still shows a move, the characters are put back on their squares at once,
// and the button stays unclickable for 0.9 s after each take-back, until the characters are ready
// to walk and fight again.
#include <memory>

#include "engine/Board.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"

namespace Assets::Project::Kestrix {

class MatchController;

struct TakeBackSettings {
    // The scene's pieces are characters that walk and fight (see above).
    bool characters = false;
};

class TakeBackButton : public Platform::Component {
  public:
    TakeBackSettings Settings;

    // Set in the scene.
    Platform::Ref<MatchController> controller;
    // The piece objects: a component implementing IPieceObjects and IPieceObjectEditor (and
    // IPieceMotion for characters).
    Platform::Ref<Platform::Component> pieceSpawner;
    Platform::Ref<Platform::Component> advertManager;  // not called from here
    Platform::Ref<Platform::GameObject> offerPanel;
    // With characters: the undo button, made unclickable for a while after a take-back, and the
    // containers of the characters re-armed then.
    Platform::Ref<Platform::GameObject> undoButton;
    Platform::Ref<Platform::GameObject> characterContainer;
    Platform::Ref<Platform::GameObject> otherCharacterContainer;

    int takeBacksDone = 0;       // take-backs performed in this scene (or the resumed game)
    bool whiteIsPerson = false;  // White is a person
    // Either side is a person: a game between computers has no undo, whatever "undomade" says.
    bool personPlays = false;

    // The controller's board; none until the controller has one.
    ChessEngine::Board* Board() const { return board.get(); }

    void Start() override;
    // The button's action: a take-back while free ones are left, else the offer panel.
    void Press();
    // One take-back if the kind of match ("undomade") and the moment allow it; also what a
    // watched advert buys. A refused one changes nothing and does not count.
    void TakeOneBack();
    // Takes back one move on the board and in the scene.
    void TakeBackOneMove();

    // Whether the button may be clicked (false during the 0.9 s after a take-back with
    // characters).
    bool BackClickable() const;

  private:
    // Reads the controller's board and players once the controller has them; false without.
    bool Bind();
    bool CharactersBusy() const;
    void SetBackClickable(bool clickable);
    Platform::Routine ReArm();

    std::shared_ptr<ChessEngine::Board> board;
};

}  // namespace Assets::Project::Kestrix
