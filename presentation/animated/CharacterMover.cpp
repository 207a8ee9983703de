/*
 * Runs a character's move as a set of state flags. Move sets the target and Update watches for the
 * arrival; a fight begins on trigger contact or on arrival, and Strike starts a routine that waits
 * out the death and sends the attacker on to walkTarget. Clip events enter the same methods, so a
 * step may be called twice and the flags have to absorb that. The moving character and the marked
 * victim are copied from scene objects every frame, and an arrival is reported back to the
 * readiness object and the spawner.
 */
#include "presentation/animated/CharacterMover.h"

#include <algorithm>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/AnimatedSpawner.h"
#include "presentation/animated/EnPassantSecondLeg.h"
#include "presentation/animated/MoveReadiness.h"

namespace Assets::Project::Kestrix {

namespace {

constexpr float kBishopDelaySeconds = 0.4f;
// Used both for the victim's removal and for the wait in KillRoutine, so the attacker walks on at
// about the moment the body disappears.
constexpr float kDyingSeconds = 1.3f;
constexpr float kArrivalToBotmoveSeconds = 3.0f;
constexpr float kCastlingSeconds = 8.0f;

template <class T>
T* ComponentOn(const char* objectName) {
    Platform::GameObject* object = Platform::GameObject::Find(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CharacterMover::Awake() {
    BindAnimationEvent("attacon", &CharacterMover::Strike);
    BindAnimationEvent("walk", &CharacterMover::WalkOn);
    BindAnimationEvent("firstattack", &CharacterMover::Attack);
    BindAnimationEvent("deathaim", &CharacterMover::PlayDeath);
    BindAnimationEvent("Destroyyyy", &CharacterMover::WalkOnAfterKill);
}

void CharacterMover::Start() {
    ReadName();
    FindSceneParts();
}

// Splits the name at whitespace: "White Bishop1" gives "White" and "Bishop1". IsWhite uses the
// first word and IsBishop the whole name. Clearing the list first matters because both Move and
// Start may call this.
void CharacterMover::ReadName() {
    objectName = GetGameObject().Name();
    nameWords.clear();
    std::istringstream words(objectName);
    for (std::string word; words >> word;)
        nameWords.push_back(word);
}

void CharacterMover::FindSceneParts() {
    readiness = ComponentOn<MoveReadiness>("CurrentWrapper");
    support = ComponentOn<AnimatedMatchSupport>("gamemanager");
    spawner = ComponentOn<AnimatedSpawner>("Spawner");
    // Depends on ReadName having run: with no words yet, IsWhite is false and the black side's
    // point is chosen.
    viewpoint = Platform::GameObject::Find(IsWhite() ? "whileviewpoint" : "blackviepoint");
}

bool CharacterMover::IsBishop() const {
    // The whole name must match, so a name with anything appended is treated as an ordinary
    // walker.
    return objectName == "White Bishop1" || objectName == "Black Bishop1";
}

bool CharacterMover::IsWhite() const {
    return !nameWords.empty() && nameWords.front() == "White";
}

void CharacterMover::SetBool(const char* name, bool value) {
    if (Platform::Animator* animator = characterAnimator.Get())
        animator->SetBool(name, value);
}

void CharacterMover::Move(const glm::vec3& target) {
    // A character may be sent off before its first frame (a game's first computer move can come
    // at once): it learns its name and the scene's state now.
    if (objectName.empty()) {
        ReadName();
        FindSceneParts();
    }
    ReadSceneState();
    turningToViewpoint = false;
    if (IsBishop()) {
        walkTarget = target;
        // Keeps Busy true during the delay, when walking may not be set yet.
        starting = true;
        StartRoutine(BishopDelayedStart());
        return;
    }
    walking = true;
    if (Platform::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(true);
        navigation->SetDestination(target);
    }
    SetBool("walk", true);
    walkTarget = target;
}

Platform::Routine CharacterMover::BishopDelayedStart() {
    co_await Platform::WaitForSeconds{kBishopDelaySeconds};
    // From here Busy rests on the animator's attack flag if the bishop throws, or on walking if it
    // sets off.
    starting = false;
    if (PieceWrapper* victim = VictimStillStanding()) {
        // Fights from where it stands: faces the victim and throws.
        const glm::vec3 at = victim->GetTransform().Position();
        Platform::Transform& self = GetTransform();
        // Aiming at the bishop's own height turns it about the vertical axis only, without
        // tilting.
        self.LookAt({at.x, self.Position().y, at.z});
        SetBool("attack", true);
        // Update looks for no arrival until WalkOn or WalkOnAfterKill sets this again.
        walking = false;
    } else {
        WalkOn();
    }
}

void CharacterMover::WalkOn() {
    SetBool("attack", false);
    walking = true;
    SetBool("walk", true);
    if (Platform::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(true);
        // Also lifts the zero speed that OnTriggerEnter puts on the agent.
        navigation->SetSpeed(4.0f);
        navigation->SetDestination(walkTarget);
    }
}

void CharacterMover::Attack() {
    SetBool("attack", true);
}

void CharacterMover::PlayDeath() {
    SetBool("death", true);
}

void CharacterMover::PlayDeathOf(PieceWrapper* victim) {
    if (victim == nullptr)
        return;
    if (auto* mover = victim->GetComponent<CharacterMover>())
        mover->PlayDeath();
}

void CharacterMover::StartDying(float delaySeconds) {
    // The first call wins: a victim hit by a projectile with a 1 s delay keeps it even if a 1.3 s
    // blow follows.
    if (dying)
        return;
    dying = true;
    walking = false;
    PlayDeath();
    if (Platform::NavMeshAgent* navigation = agent.Get())
        navigation->SetEnabled(false);
    Platform::Destroy(GetGameObject(), delaySeconds);
}

// Returns the marked victim only if it can still be fought: not when it is this character, awaits
// destruction or is already dying. The self check matters because the victim's own mover copies
// the same scene mark. The filter is also needed because ReadSceneState never clears an old mark.
CharacterMover::PieceWrapper* CharacterMover::VictimStillStanding() const {
    PieceWrapper* victim = markedVictim.Get();
    if (victim == nullptr || victim == ownWrapper.Get() ||
        victim->GetGameObject().IsDestroyPending())
        return nullptr;
    const auto* life = victim->GetComponent<CharacterMover>();
    if (life != nullptr && life->dying)
        return nullptr;
    return victim;
}

void CharacterMover::Strike() {
    if (killing)
        return;  // the blow of this fight has fallen already
    // A clip event can call this before Update has copied the newest mark.
    if (const AnimatedMatchSupport* relay = support.Get(); relay != nullptr && relay->markedVictim)
        markedVictim = relay->markedVictim;
    PieceWrapper* victim = VictimStillStanding();
    if (victim == nullptr)
        return;
    killing = true;
    StartRoutine(KillRoutine(victim->GetComponent<CharacterMover>()));
    // KillRoutine removes a victim that has a mover through StartDying; one without a mover is
    // removed here after the same delay.
    if (auto* life = victim->GetComponent<CharacterMover>(); life == nullptr)
        Platform::Destroy(victim->GetGameObject(), kDyingSeconds);
}

// The reference may be empty for a victim without a mover; the wait still runs, so the attacker
// walks on either way.
Platform::Routine CharacterMover::KillRoutine(Platform::Ref<CharacterMover> victim) {
    if (CharacterMover* life = victim.Get())
        life->StartDying(kDyingSeconds);
    co_await Platform::WaitForSeconds{kDyingSeconds};
    // While this flag is set Update skips the arrival check, so it has to be cleared for the walk
    // to be able to end.
    killing = false;
    WalkOnAfterKill();
}

// May run twice for one kill, from KillRoutine and from the clip event. The second call finds the
// legs already cleared and simply sends the same target again.
void CharacterMover::WalkOnAfterKill() {
    walking = true;
    SetBool("attack", false);
    SetBool("walk", true);
    Platform::NavMeshAgent* navigation = agent.Get();
    // With a leg pending, the second target becomes the walk target. Emptying the list tells
    // Update that the next stop is the real arrival.
    if (auto* legs = GetComponent<EnPassantSecondLeg>();
        legs != nullptr && !legs->legTargets.empty()) {
        if (navigation != nullptr) {
            navigation->SetEnabled(true);
            navigation->SetSpeed(3.0f);
        }
        if (legs->legTargets.size() > 1)
            walkTarget = legs->legTargets[1];
        legs->legTargets.clear();
        legs->currentLeg = 0;
    }
    if (navigation != nullptr) {
        navigation->SetEnabled(true);
        navigation->SetSpeed(3.0f);
        navigation->SetDestination(walkTarget);
    }
}

// A disabled agent or a path still being worked out does not count as an arrival. Within the
// stopping distance the agent must also have no path left or stand still, so a character still
// gliding is not stopped early.
bool CharacterMover::Arrived() const {
    const Platform::NavMeshAgent* navigation = agent.Get();
    if (navigation == nullptr || !navigation->IsActiveAndEnabled())
        return false;
    return !navigation->PathPending() &&
           navigation->RemainingDistance() <= navigation->StoppingDistance() &&
           (!navigation->HasPath() || navigation->Velocity() == glm::vec3(0.0f));
}

bool CharacterMover::Busy() const {
    if (walking || fighting || starting || killing || dying)
        return true;
    // A bishop throwing from where it stands is neither walking nor in a contact fight.
    const Platform::Animator* animator = characterAnimator.Get();
    return animator != nullptr && animator->GetBool("attack");
}

void CharacterMover::ReadSceneState() {
    // The scene search is repeated only while the readiness object or the spawner is missing; a
    // missing support object alone does not trigger it.
    if (!readiness || !spawner)
        FindSceneParts();
    if (const MoveReadiness* c = readiness.Get(); c != nullptr && c->pieceWrapper)
        selectedWrapper = c->pieceWrapper;
    // Only set marks are copied, so the last one stays when the scene has none. The spawner's mark
    // is read after the relay's and wins if both are set.
    if (const AnimatedMatchSupport* relay = support.Get(); relay != nullptr && relay->markedVictim)
        markedVictim = relay->markedVictim;
    if (const auto* pieces = spawner.Get(); pieces != nullptr && pieces->markedVictim)
        markedVictim = pieces->markedVictim;
}

void CharacterMover::Update() {
    ReadSceneState();
    AnimatedSpawner* pieces = spawner.Get();

    if (walking) {
        // An attacker standing still during its victim's death would otherwise pass for one that
        // has arrived.
        if (!killing && !dying && Arrived()) {
            const bool mover = ownWrapper && ownWrapper == selectedWrapper;
            auto* legs = GetComponent<EnPassantSecondLeg>();
            const bool legPending = legs != nullptr && !legs->legTargets.empty();
            PieceWrapper* victim = mover ? VictimStillStanding() : nullptr;
            // In a plain capture both wrappers hold the same square number. An en passant pawn
            // stands on a different square from the target, so there the pending first leg counts
            // instead.
            const bool victimHere = victim != nullptr && ownWrapper &&
                                    (victim->Square == ownWrapper->Square || legPending);
            if (victimHere) {
                // Never touched it on the way: the fight happens here, so that no two characters
                // are left on one square.
                SetBool("walk", false);
                SetBool("attack", true);
                fighting = true;
                // Strikes without waiting for the clip event; if that event fires too during the
                // death, the killing flag turns it away.
                Strike();
            } else if (legPending) {
                WalkOnAfterKill();  // the first leg ended without a victim: on to the square
            } else {
                SetBool("walk", false);
                SetBool("attack", false);
                // ReleaseStalledCastling takes a disabled agent as the sign that the character is
                // standing.
                if (Platform::NavMeshAgent* navigation = agent.Get())
                    navigation->SetEnabled(false);
                // Cleared before Arrive, so that whatever it calls no longer finds this character
                // walking or fighting.
                walking = false;
                fighting = false;
                Arrive();
            }
        }
    } else if (turningToViewpoint) {
        TurnTowardsViewpoint();
    }
    // Each character runs at most one such watch at a time, tied to the number of the castling it
    // saw.
    if (pieces != nullptr && pieces->CastlingUnderWay() && !watchingCastling) {
        watchingCastling = true;
        StartRoutine(ReleaseStalledCastling(pieces->CastlingNumber()));
    }
}

void CharacterMover::Arrive() {
    if (MoveReadiness* c = readiness.Get())
        c->ArrivalSeen();
    if (AnimatedSpawner* pieces = spawner.Get(); pieces && ownWrapper)
        pieces->CharacterArrived(*ownWrapper);
    StartRoutine(ReleaseComputerMoveAfterArrival());
}

Platform::Routine CharacterMover::ReleaseComputerMoveAfterArrival() {
    turningToViewpoint = true;
    co_await Platform::WaitForSeconds{kArrivalToBotmoveSeconds};
    MoveReadiness* c = readiness.Get();
    const AnimatedSpawner* pieces = spawner.Get();
    const Platform::Animator* animator = characterAnimator.Get();
    // Checked after the wait, because a character sent off again within those 3 seconds is walking
    // or attacking.
    const bool still =
        animator == nullptr || (!animator->GetBool("walk") && !animator->GetBool("attack"));
    // Only the character of the move being shown lets the next computer move go; a character
    // that arrived earlier must not release a move made since.
    if (c != nullptr && (pieces == nullptr || !pieces->CastlingUnderWay()) && c->botmove && still &&
        ownWrapper && c->pieceWrapper == ownWrapper)
        c->botmove = false;
}

// Frees a castling that is still under way after 8 seconds, provided this character stands and
// botmove is still set. The number guards against a later one: a watch begun for castling 3 that
// wakes during castling 4 changes nothing and only ends itself.
Platform::Routine CharacterMover::ReleaseStalledCastling(int castling) {
    co_await Platform::WaitForSeconds{kCastlingSeconds};
    AnimatedSpawner* pieces = spawner.Get();
    MoveReadiness* c = readiness.Get();
    const Platform::NavMeshAgent* navigation = agent.Get();
    const bool standing = navigation == nullptr || !navigation->Enabled();
    if (pieces != nullptr && c != nullptr && standing && c->botmove && pieces->CastlingUnderWay() &&
        pieces->CastlingNumber() == castling) {
        pieces->ClearCastling(castling);
        c->botmove = false;
    }
    watchingCastling = false;  // always: the next castling starts this routine again
}

void CharacterMover::TurnTowardsViewpoint() {
    const Platform::GameObject* point = viewpoint.Get();
    if (point == nullptr)
        return;
    Platform::Transform& self = GetTransform();
    const glm::vec3 from = self.Position();
    glm::vec3 towards = point->GetTransform().Position() - from;
    towards.y = 0.0f;  // stays upright
    // Directly above or below the viewpoint there is no level direction to normalize.
    if (glm::dot(towards, towards) < 1e-8f)
        return;
    const glm::quat target = Platform::LookRotation(glm::normalize(towards));
    // Turns by a share of the remaining angle, so the turn eases out: at 0.02 s, 100 degrees left
    // become 98, then 96.04.
    const float fraction = std::clamp(Platform::Time::DeltaTime(), 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.Rotation(), target, fraction));
}

void CharacterMover::FaceViewpointNow() {
    // Also for a character created this frame, before its start step read its name.
    const bool white = GetGameObject().Name().starts_with("White");
    const Platform::GameObject* point =
        Platform::GameObject::Find(white ? "whileviewpoint" : "blackviepoint");
    if (point == nullptr)
        return;
    Platform::Transform& self = GetTransform();
    glm::vec3 towards = point->GetTransform().Position() - self.Position();
    towards.y = 0.0f;
    if (glm::dot(towards, towards) < 1e-8f)
        return;
    self.SetRotation(Platform::LookRotation(glm::normalize(towards)));
}

// Halts the walker at its victim and starts the attack animation, but does not start the death;
// that comes with Strike.
void CharacterMover::OnTriggerEnter(Platform::Collider& other) {
    if (IsBishop())
        return;
    // Only the character of the current move may start a fight; others that are touched stay out
    // of it.
    if (!ownWrapper || !(ownWrapper == selectedWrapper))
        return;
    PieceWrapper* victim = VictimStillStanding();
    if (victim == nullptr || fighting)
        return;
    // Brushing against any other character does not stop the walk.
    if (other.GetGameObject().GetComponent<PieceWrapper>() != victim)
        return;
    SetBool("attack", false);
    SetBool("walk", false);
    // The agent stays enabled at zero speed until WalkOn or WalkOnAfterKill gives it a speed
    // again.
    if (Platform::NavMeshAgent* navigation = agent.Get())
        navigation->SetSpeed(0.0f);
    SetBool("attack", true);
    SetBool("walk", false);
    fighting = true;
}

}  // namespace Assets::Project::Kestrix
