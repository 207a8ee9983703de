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
    BindAnimationEvent("throww", &BishopThrow::throww);
    BindAnimationEvent("death", &BishopThrow::death);
    BindAnimationEvent("firststep", &BishopThrow::firststep);
    BindAnimationEvent("secondstep", &BishopThrow::secondstep);
}

void BishopThrow::throww() {
    if (prefab) {
        const Platform::GameObject* from = position.Get();
        const glm::vec3 at =
            from != nullptr ? from->GetTransform().Position() : GetTransform().Position();
        Platform::Instantiate(*prefab, at, Platform::EulerRotation({0.0f, 28.0f, 0.0f}));
    }
    if (Platform::AudioSource* source = asour.Get())
        source->Play();
}

void BishopThrow::death() {
    if (Platform::AudioSource* source = asour.Get(); source != nullptr && acdeath)
        source->PlayOneShot(acdeath);
}

void BishopThrow::firststep() {
    if (Platform::AudioSource* source = asour.Get(); source != nullptr && firststepc)
        source->PlayOneShot(firststepc);
}

void BishopThrow::secondstep() {
    if (Platform::AudioSource* source = asour.Get(); source != nullptr && secondstepc)
        source->PlayOneShot(secondstepc);
}

void BishopProjectile::Start() {
    const Platform::GameObject* relay = Platform::GameObject::Find("gamemanager");
    const AnimatedMatchSupport* manager =
        relay != nullptr ? relay->GetComponent<AnimatedMatchSupport>() : nullptr;
    if (manager != nullptr && manager->deletewrapper) {
        tt = manager->deletewrapper;
        gameoB = &manager->deletewrapper->GetGameObject();
    }
}

void BishopProjectile::Update() {
    const Pieces::PieceWrapper* victim = tt.Get();
    if (struck || victim == nullptr || !gameoB) {
        Platform::Destroy(GetGameObject());
        return;
    }
    // Aims at the middle of the victim's body rather than its feet.
    glm::vec3 aim = victim->GetTransform().Position();
    if (const auto* body = gameoB->GetComponent<Platform::CapsuleCollider>())
        aim = gameoB->GetTransform().TransformPoint(body->center);
    Platform::Transform& self = GetTransform();
    const float fraction = std::clamp(2.0f * Platform::Time::DeltaTime(), 0.0f, 1.0f);
    const glm::vec3 towards = aim - self.Position();
    if (glm::dot(towards, towards) > 1e-8f)
        self.SetRotation(
            glm::slerp(self.Rotation(), Platform::LookRotation(glm::normalize(towards)), fraction));
    self.SetPosition(self.Position() + towards * fraction);
}

void BishopProjectile::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* victim = gameoB.Get();
    if (struck || victim == nullptr || &other.GetGameObject() != victim)
        return;  // another character: the projectile flies on through it
    struck = true;
    if (auto* life = victim->GetComponent<CharacterMover>())
        life->StartDying(kProjectileKillSeconds);
    else
        Platform::Destroy(*victim, kProjectileKillSeconds);
    Platform::Destroy(GetGameObject());
}

}  // namespace Assets::Project::Kestrix
