#pragma once
// A character's walk, fight, death and facing. The animated spawner hands it a walk target; when
// the move takes a piece it stops on touching the victim, attacks, the victim dies and is removed
// 1.3 seconds after the blow, and the attacker walks on to its square. On arrival it eases round
// towards its side's viewpoint. Bishops fight from where they stand: they face the victim and
// throw (see BishopThrow.h). Clip events reach it by the names bound in Awake: "attacon" calls
// Strike, "walk" WalkOn, "firstattack" Attack, "deathaim" PlayDeath, "Destroyyyy" WalkOnAfterKill.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/routines/Routine.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class AnimatedMatchSupport;
class AnimatedSpawner;
class MoveReadiness;

class CharacterMover : public Platform::Component {
  public:
    using PieceWrapper = Pieces::PieceWrapper;

    // Set on the template.
    Platform::Ref<Platform::Animator> characterAnimator;
    Platform::Ref<Platform::NavMeshAgent> agent;
    Platform::Ref<PieceWrapper> ownWrapper;

    // Filled when the object starts.
    std::string objectName;
    std::vector<std::string> nameWords;

    Platform::Ref<PieceWrapper> selectedWrapper;  // the character that moves now
    Platform::Ref<PieceWrapper> markedVictim;     // the marked victim
    glm::vec3 walkTarget{0.0f};                   // the walk target of the current move

    bool walking = false;             // walking towards a target, watching for the arrival
    bool fighting = false;            // a fight has started during this walk
    bool turningToViewpoint = false;  // arrived: turning towards the viewpoint every frame
    bool watchingCastling = false;    // this character's castling routine is running

    // Starts a move towards `target`; a bishop starts 0.4 s later (facing its victim and
    // throwing when there is one).
    void Move(const glm::vec3& target);
    // The blow: the victim dies and is removed 1.3 s later, then the attacker walks on.
    void Strike();
    // Walks on to `walkTarget` at speed 4.
    void WalkOn();
    void Attack();
    void PlayDeath();
    static void PlayDeathOf(PieceWrapper* victim);
    // After a kill: walk on to the square (the second leg of an en passant walk).
    void WalkOnAfterKill();
    // Arrival: lets the controller go on and starts the turn towards the viewpoint.
    void Arrive();
    void TurnTowardsViewpoint();
    // Turns at once to look at the side's viewpoint (a character put back by a take-back).
    void FaceViewpointNow();

    // Whether the character is walking, fighting, dying or about to start (a bishop's 0.4 s):
    // the board waits for every character to be idle before it takes a touch.
    bool Busy() const;
    // The death has started (it no longer stands on any square).
    bool Dying() const { return dying; }
    // A victim whose death was started by a blow or a projectile; removed `delay` seconds later.
    void StartDying(float delaySeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

  private:
    bool IsBishop() const;
    bool IsWhite() const;
    void ReadName();
    void FindSceneParts();
    // Steps of every frame: the moving character and the marked victim as the scene has them.
    void ReadSceneState();
    bool Arrived() const;
    PieceWrapper* VictimStillStanding() const;
    void SetBool(const char* name, bool value);

    Platform::Routine BishopDelayedStart();
    Platform::Routine ReleaseComputerMoveAfterArrival();
    Platform::Routine ReleaseStalledCastling(int castling);
    Platform::Routine KillRoutine(Platform::Ref<CharacterMover> victim);

    Platform::Ref<MoveReadiness> readiness;
    Platform::Ref<AnimatedMatchSupport> support;
    Platform::Ref<AnimatedSpawner> spawner;
    Platform::Ref<Platform::GameObject> viewpoint;
    bool starting = false;  // a bishop's delayed start is pending
    bool killing = false;   // a victim of this character is dying
    bool dying = false;
};

}  // namespace Assets::Project::Kestrix
