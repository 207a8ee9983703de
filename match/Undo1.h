#pragma once
// The undo button of the animated scenes: takes back the last move between two people, or the
// computer's answer and the person's move before it against the computer, on the board and among
// the characters, which are put back on their squares at once. The button stays unclickable for
// 0.9 s after each take-back, until the characters are ready to walk and fight again. The first
// four take-backs of a scene are free; after them the button opens the offer panel, whose advert
// buys one more. Nothing is taken back while the computer is moving or a character is still
// showing a move.
#include <memory>

#include "engine/Board.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"

namespace Assets::Project::Kestrix {

class GameController1;

class undo1 : public Platform::Component {
  public:
    // Set in the scene.
    Platform::Ref<GameController1> gc;
    // The characters: a component implementing IPieceObjects, IPieceObjectEditor and
    // IPieceMotion.
    Platform::Ref<Platform::Component> Spawner;
    Platform::Ref<Platform::Component> adManager1;   // the advert manager; not called from here
    Platform::Ref<Platform::GameObject> clockaddss;  // the offer panel
    Platform::Ref<Platform::GameObject> Back;        // the undo button
    // The containers of the characters re-armed after a take-back.
    Platform::Ref<Platform::GameObject> Piecess;
    Platform::Ref<Platform::GameObject> Pie;

    int i = 0;        // take-backs performed in this scene
    bool go = false;  // White is a person
    // Either side is a person: a game between computers has no undo, whatever "undomade" says.
    bool personPlays = false;

    // The controller's board; none until the controller has one.
    ChessEngine::Board* Board() const { return board.get(); }

    void Start() override;
    // The button's action: a take-back while free ones are left, else the offer panel.
    void back();
    // One take-back if the kind of match ("undomade") and the moment allow it; also what a
    // watched advert buys. A refused one changes nothing and does not count.
    void twotest();
    // Takes back one move on the board and among the characters.
    void backmethod1();

    // Whether the button may be clicked (false during the 0.9 s after a take-back).
    bool BackClickable() const;

  private:
    bool Bind();
    bool CharactersBusy() const;
    void SetBackClickable(bool clickable);
    Platform::Routine ReArm();

    std::shared_ptr<ChessEngine::Board> board;
};

}  // namespace Assets::Project::Kestrix
