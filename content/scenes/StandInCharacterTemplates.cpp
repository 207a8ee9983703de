/*
 * Builds the twelve character templates once per process and hands out the same vector afterwards.
 * The public function fills entries 1 to 12 through one builder, which reads a character asset,
 * adds the render, collision and movement components, and then points them at each other. Bishops
 * get a thrower that shares one projectile template, and the other kinds get a small relay from
 * the animation event to the mover. The relay finds the mover on its own object when the event
 * fires, so both must sit on the same character.
 */
#include "content/scenes/StandInCharacterTemplates.h"

#include <mutex>
#include <string>

#include "content/Assets.h"
#include "content/characters/ControllerBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "presentation/PieceWrappers.h"
#include "presentation/animated/BishopThrow.h"
#include "presentation/animated/MoveINPawn.h"
#include "presentation/animated/Movein2Location.h"
#include "presentation/setmaterials.h"

namespace Content {

namespace {

using Platform::GameObject;
namespace KPieces = ::Assets::Project::Kestrix::Pieces;

// The blow of every attack reaches the fight through this, as a voice would pass it on.
class StandInBlow : public Platform::Component {
  public:
    // The name bound here has to match the event name carried by the attack clips, or the handler
    // is not called.
    void Awake() override { BindAnimationEvent("attackstart", &StandInBlow::attackstart); }
    void attackstart() {
        if (auto* mover = GetComponent<MoveINPawn>())
            mover->attacon();
    }
};

// Made on the first call and kept for the life of the process, so both sides' bishops refer to one
// and the same template.
std::shared_ptr<GameObject> Projectile() {
    static std::shared_ptr<GameObject> made = [] {
        const ProjectileAsset& asset = Assets::Shared().BishopProjectile();
        auto projectile = GameObject::CreateTemplate("Projectile");
        auto& renderer = projectile->AddComponent<Platform::MeshRenderer>();
        renderer.mesh = asset.mesh;
        renderer.material = asset.material;
        auto& volume = projectile->AddComponent<Platform::SphereCollider>();
        volume.radius = asset.radius;
        volume.isTrigger = true;
        projectile->AddComponent<movetott>();
        return projectile;
    }();
    return made;
}

// Takes the 1-based piece number, while the kind and side lookups count from 0: piece 1 asks for
// entry 0 and piece 12 for entry 11.
std::shared_ptr<GameObject> MakeTemplate(int pieceIndex) {
    const PieceKind kind = TemplateKind(pieceIndex - 1);
    const Side side = TemplateSide(pieceIndex - 1);
    const CharacterAsset& asset = Assets::Shared().Character(kind, side);
    auto character = GameObject::CreateTemplate(asset.name);
    character->SetLayer("Pieces");
    character->SetTag(SideName(side));
    // White and Black are yawed 180 degrees apart, so the two sides face each other.
    character->GetTransform().SetEulerAngles({0.0f, side == Side::White ? -90.0f : 90.0f, 0.0f});

    auto& animator = character->AddComponent<Platform::Animator>();
    animator.SetSkeleton(asset.skeleton);
    animator.SetController(BuildAnimatorController(asset.controller, asset.clips));
    auto& renderer = character->AddComponent<Platform::SkinnedMeshRenderer>();
    renderer.mesh = asset.mesh;
    renderer.material = asset.material;
    renderer.skeleton = asset.skeleton;
    character->AddComponent<Platform::Outline>();
    character->AddComponent<setmaterials>().skinedrenders.emplace_back(&renderer);

    auto& agent = character->AddComponent<Platform::NavMeshAgent>();
    // The agent starts switched off, so it has to be enabled before it can steer the character.
    agent.SetEnabled(false);
    auto& body = character->AddComponent<Platform::CapsuleCollider>();
    body.radius = asset.radius;
    body.height = asset.height;
    body.center = {0.0f, asset.height * 0.5f, 0.0f};
    auto& reach = character->AddComponent<Platform::CapsuleCollider>();
    reach.isTrigger = true;
    // The trigger reaches 1.2 units past the solid body on every side: a body radius of 0.5 gives
    // 1.7.
    reach.radius = asset.radius + 1.2f;
    reach.height = asset.height;
    reach.center = body.center;

    auto& wrapper = character->AddComponent<KPieces::PieceWrapper>();
    auto& mover = character->AddComponent<MoveINPawn>();
    auto& legs = character->AddComponent<Movein2Location>();
    // Everything the wrapper, mover and legs refer to must exist by now, which is why the wiring
    // follows the last of these AddComponent calls.
    wrapper.navMesh = agent;
    wrapper.moveIN = mover;
    wrapper.movein2Location = legs;
    mover.aim = animator;
    mover.agent = agent;
    mover.thiswrapper = wrapper;
    legs.aim = animator;
    legs.agent = agent;
    legs.thiswrapper = wrapper;
    if (kind == PieceKind::Bishop) {
        GameObject& hand = GameObject::Create("ThrowPoint", *character);
        hand.GetTransform().SetLocalPosition({0.4f, asset.height * 0.7f, 0.4f});
        auto& thrower = character->AddComponent<test>();
        thrower.prefab = Projectile();
        thrower.position = hand;
    } else {
        character->AddComponent<StandInBlow>();
    }
    return character;
}

}  // namespace

std::vector<std::shared_ptr<GameObject>>& StandInCharacterTemplates() {
    static std::vector<std::shared_ptr<GameObject>> templates;
    static std::once_flag made;
    // If building throws, the flag stays unset and the next call starts again from index 1,
    // overwriting what was already made.
    std::call_once(made, [] {
        templates.resize(13);
        for (int index = 1; index < 13; ++index)
            templates[static_cast<std::size_t>(index)] = MakeTemplate(index);
    });
    return templates;
}

}  // namespace Content
