#pragma once
// The undo button of the plain scenes: takes back the last move between two people, or the
// computer's answer and the person's move before it against the computer, on the board and in
// the scene. The first four take-backs of a scene are free; after them the button opens the offer
// panel, whose advert buys one more.
#include <memory>

#include "engine/Board.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

class GameController;

class undo : public Platform::Component {
  public:
    // Set in the scene.
    Platform::Ref<GameController> gc;
    // The piece objects: a component implementing IPieceObjects and IPieceObjectEditor.
    Platform::Ref<Platform::Component> Spawner;
    Platform::Ref<Platform::Component> adManager;  // the advert manager; not called from here
    Platform::Ref<Platform::GameObject> clickadd;  // the offer panel

    int i = 0;        // take-backs performed in this scene
    bool go = false;  // White is a person
    // Either side is a person: a game between computers has no undo, whatever "undomade" says.
    bool personPlays = false;

    // The controller's board; none until the controller has one.
    ChessEngine::Board* Board() const { return board.get(); }

    void Start() override;
    // The button's action: a take-back while free ones are left, else the offer panel.
    void back();
    // One take-back if the kind of match ("undomade") and the position allow it; also what a
    // watched advert buys. A refused one changes nothing and does not count.
    void test();
    // Takes back one move on the board and in the scene.
    void backmethod();

  private:
    // Reads the controller's board and players once the controller has them; false without.
    bool Bind();
    // Whether a take-back of `plies` moves may happen now.
    bool Allowed(int& plies) const;

    std::shared_ptr<ChessEngine::Board> board;
};

}  // namespace Assets::Project::Kestrix
