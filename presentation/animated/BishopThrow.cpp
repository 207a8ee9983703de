/*
 * Launches a projectile from an animation event and steers it into the marked victim. Awake ties
 * four clip event names to the methods that spawn the projectile or play a sound. A projectile
 * takes its victim from the relay once, in Start, then homes in on it frame by frame in Update
 * until the trigger contact starts the death. From there the victim's CharacterMover runs the
 * dying, or a plain delayed destroy does when it has none.
 */
#include "presentation/animated/BishopThrow.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/CharacterMover.h"

namespace Assets::Project::Kestrix {

namespace {

constexpr float kProjectileKillSeconds = 1.0f;

}  // namespace

void BishopThrow::Awake() {
    BindAnimationEvent("throww", &BishopThrow::Throw);
    BindAnimationEvent("death", &BishopThrow::PlayDeathSound);
    BindAnimationEvent("firststep", &BishopThrow::PlayFirstStep);
    BindAnimationEvent("secondstep", &BishopThrow::PlaySecondStep);
}

void BishopThrow::Throw() {
    if (projectileTemplate) {
        // Without a throw point the projectile starts at this character's own position.
        const Platform::GameObject* from = throwPoint.Get();
        const glm::vec3 at =
            from != nullptr ? from->GetTransform().Position() : GetTransform().Position();
        Platform::Instantiate(*projectileTemplate, at,
                              Platform::EulerRotation({0.0f, 28.0f, 0.0f}));
    }
    if (Platform::AudioSource* source = voice.Get())
        source->Play();
}

void BishopThrow::PlayDeathSound() {
    if (Platform::AudioSource* source = voice.Get(); source != nullptr && deathClip)
        source->PlayOneShot(deathClip);
}

void BishopThrow::PlayFirstStep() {
    if (Platform::AudioSource* source = voice.Get(); source != nullptr && firstStepClip)
        source->PlayOneShot(firstStepClip);
}

void BishopThrow::PlaySecondStep() {
    if (Platform::AudioSource* source = voice.Get(); source != nullptr && secondStepClip)
        source->PlayOneShot(secondStepClip);
}

void BishopProjectile::Start() {
    const Platform::GameObject* relay = Platform::GameObject::Find("gamemanager");
    const AnimatedMatchSupport* manager =
        relay != nullptr ? relay->GetComponent<AnimatedMatchSupport>() : nullptr;
    // With no relay or no mark the references are left as they are; if they are empty, Update
    // destroys the projectile.
    if (manager != nullptr && manager->markedVictim) {
        victimWrapper = manager->markedVictim;
        victimObject = &manager->markedVictim->GetGameObject();
    }
}

void BishopProjectile::Update() {
    const Pieces::PieceWrapper* victim = victimWrapper.Get();
    if (struck || victim == nullptr || !victimObject) {
        Platform::Destroy(GetGameObject());
        return;
    }
    // Aims at the middle of the victim's body rather than its feet.
    glm::vec3 aim = victim->GetTransform().Position();
    if (const auto* body = victimObject->GetComponent<Platform::CapsuleCollider>())
        aim = victimObject->GetTransform().TransformPoint(body->center);
    Platform::Transform& self = GetTransform();
    // Each frame covers a share of the remaining distance, so the flight slows as it closes in: at
    // 0.02 s the share is 0.04, and 10 units shrink to 9.6. The clamp prevents overshooting on a
    // long frame: 0.6 s would give 1.2 and is cut to 1.
    const float fraction = std::clamp(2.0f * Platform::Time::DeltaTime(), 0.0f, 1.0f);
    const glm::vec3 towards = aim - self.Position();
    // A near-zero vector has no direction to normalize, so the rotation is kept.
    if (glm::dot(towards, towards) > 1e-8f)
        self.SetRotation(
            glm::slerp(self.Rotation(), Platform::LookRotation(glm::normalize(towards)), fraction));
    self.SetPosition(self.Position() + towards * fraction);
}

void BishopProjectile::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* victim = victimObject.Get();
    if (struck || victim == nullptr || &other.GetGameObject() != victim)
        return;  // another character: the projectile flies on through it
    // Any further contact before the projectile is gone now returns early above.
    struck = true;
    // StartDying ignores a victim that is already dying, so an earlier blow keeps its own delay.
    if (auto* life = victim->GetComponent<CharacterMover>())
        life->StartDying(kProjectileKillSeconds);
    else
        Platform::Destroy(*victim, kProjectileKillSeconds);
    Platform::Destroy(GetGameObject());
}

}  // namespace Assets::Project::Kestrix
