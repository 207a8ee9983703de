#pragma once
// Support of the animated match on the scene object "gamemanager": while a person has a piece
// selected, the selected character and every character of the other colour let touches pass
// through to the board; the undo button shows only while a person is on turn; and the marked
// victim is relayed to the characters and to the bishop's projectile.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class MatchController;
class AnimatedMatchSpawner;

class AnimatedMatchSupport : public Platform::Component {
  public:
    Platform::Ref<MatchController> match;
    Platform::Ref<AnimatedMatchSpawner> spawner;
    Platform::Ref<Platform::GameObject> undoButton;

    Platform::Ref<Pieces::PieceWrapper> markedVictim;
    // The characters tagged "Black" and "White", refreshed every physics step.
    std::vector<Platform::Ref<Platform::GameObject>> blackCharacters, whiteCharacters;
    Platform::Ref<Pieces::PieceWrapper> selectedPiece;
    Platform::Ref<Platform::GameObject> selectedObject;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void RefreshTagged();
    void SetCapsules(Platform::GameObject& object, bool on);
    void SetCapsules(const std::vector<Platform::Ref<Platform::GameObject>>& objects, bool on);

    // Reused, so that a frame allocates nothing.
    std::vector<Platform::CapsuleCollider*> capsules;
    std::vector<Platform::GameObject*> found;
};

}  // namespace Assets::Project::Kestrix
