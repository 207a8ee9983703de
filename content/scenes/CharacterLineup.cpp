/*
 * Sets up a show of characters in the start position and keeps three of them performing. The
 * builder places the pieces under one container and picks a walker, a striker and a victim while
 * it does so. It then hands them to a director component on that container, whose routine switches
 * animator flags on a timer. The victim is destroyed in each round and replaced through the same
 * placing function that filled the board.
 */
#include "content/scenes/CharacterLineup.h"

#include <array>
#include <string>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/scenes/SceneCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/EnPassantSecondLeg.h"

namespace Content {
namespace {

using Platform::GameObject;

// Piece indices of the back rank, file a to h (white; black adds 6).
constexpr std::array<int, 8> kBackRank{4, 2, 3, 5, 6, 3, 2, 4};

// A character of this scene only shows itself: it takes no part in walks to squares or fights.
GameObject& Place(GameObject& container, int pieceIndex, int cell) {
    const auto& templates = AnimatedPieceTemplates();
    GameObject& character = Platform::Instantiate(
        *templates.at(static_cast<std::size_t>(pieceIndex)), &container.GetTransform());
    const glm::vec3 at = SquareCentre(cell);
    // Only x and z come from the square; the height stays the one the template gave the character.
    character.GetTransform().SetPosition({at.x, character.GetTransform().Position().y, at.z});
    if (auto* fight = character.GetComponent<::Assets::Project::Kestrix::CharacterMover>())
        character.RemoveComponent(*fight);
    if (auto* passant = character.GetComponent<::Assets::Project::Kestrix::EnPassantSecondLeg>())
        character.RemoveComponent(*passant);
    return character;
}

// Plays a walk, an attack and a death in turn, over and over.
class CharacterDirector : public Platform::Component {
  public:
    Platform::Ref<Platform::Animator> walker, striker;
    Platform::Ref<GameObject> container;
    // These two must describe the first victim, or its replacement turns up as another piece or on
    // another square. Index 7 is the black pawn (1 + 6), and cell 51 is 48 + 3, the square in
    // front of Black's queen.
    int dyingIndex = 7, dyingCell = 51;
    Platform::Ref<GameObject> dying;

    void Start() override { StartRoutine(Perform()); }

  private:
    // One round lasts 2.5 + 2.0 + 1.3 + 2.5 + 1.0 = 9.3 seconds. Each Ref is read again after a
    // wait, because its object may have been destroyed meanwhile; a missing one just skips its
    // step.
    Platform::Routine Perform() {
        for (;;) {
            co_await Platform::WaitForSeconds{2.5f};
            if (Platform::Animator* a = walker.Get())
                a->SetBool("walk", true);
            co_await Platform::WaitForSeconds{2.0f};
            if (Platform::Animator* a = walker.Get())
                a->SetBool("walk", false);
            if (Platform::Animator* a = striker.Get())
                a->SetBool("attack", true);
            co_await Platform::WaitForSeconds{1.3f};
            if (Platform::Animator* a = striker.Get())
                a->SetBool("attack", false);
            if (GameObject* victim = dying.Get())
                if (auto* a = victim->GetComponent<Platform::Animator>())
                    a->SetBool("death", true);
            // Leaves the death time to be seen before the character is removed.
            co_await Platform::WaitForSeconds{2.5f};
            if (GameObject* victim = dying.Get())
                Platform::Destroy(*victim);
            co_await Platform::WaitForSeconds{1.0f};
            // The new character must be stored in `dying`, since the old Ref points at the
            // destroyed one and the next round would find no victim.
            if (GameObject* parent = container.Get())
                dying = Place(*parent, dyingIndex, dyingCell);
        }
    }
};

}  // namespace

void BuildCharacterLineup() {
    // Where the animated game scenes put it: on White's side, low enough to see the figures.
    BuildCameraAndLight(kCharactersCamera);

    const BoardAsset& board = Assets::Shared().Board(1);
    GameObject& boardObject = GameObject::Create("Board");
    auto& boardRenderer = boardObject.AddComponent<Platform::MeshRenderer>();
    boardRenderer.mesh = board.mesh;
    boardRenderer.material = board.material;

    GameObject& pieces = GameObject::Create("Pieces");
    GameObject* walker = nullptr;
    GameObject* striker = nullptr;
    GameObject* victim = nullptr;
    // Cells count along the ranks, eight to a rank with file a first: White's back rank is 0 to 7,
    // its pawns 8 to 15, Black's pawns 48 to 55 and Black's back rank 56 to 63.
    for (int file = 0; file < 8; ++file) {
        GameObject& whiteOfficer = Place(pieces, kBackRank[file], file);
        GameObject& whitePawn = Place(pieces, 1, 8 + file);
        GameObject& blackPawn = Place(pieces, 7, 48 + file);
        Place(pieces, kBackRank[file] + 6, 56 + file);
        // File 1 holds a knight (index 2 in kBackRank); the other two picks are the white pawn on
        // cell 12 and the black pawn on cell 51.
        if (file == 1)
            walker = &whiteOfficer;
        if (file == 4)
            striker = &whitePawn;
        if (file == 3)
            victim = &blackPawn;
    }
    auto& director = pieces.AddComponent<CharacterDirector>();
    // The pointers need no null check, as the loop passes files 1, 3 and 4 and so sets all three.
    director.walker = walker->GetComponent<Platform::Animator>();
    director.striker = striker->GetComponent<Platform::Animator>();
    director.container = pieces;
    director.dying = victim;
    director.dyingCell = 51;
}

}  // namespace Content
