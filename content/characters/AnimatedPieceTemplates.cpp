#include "content/characters/AnimatedPieceTemplates.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>

#include "content/Assets.h"
#include "content/audio/Sounds.h"
#include "content/characters/ControllerBuilder.h"
#include "content/characters/Rigs.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "presentation/CharacterMaterials.h"
#include "presentation/PieceWrappers.h"
#include "presentation/animated/BishopThrow.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/EnPassantSecondLeg.h"
#include "presentation/animated/sound/CharacterVoice.h"
#include "presentation/animated/sound/IdleBehaviours.h"

namespace Content {
namespace {

using Platform::AudioClipPtr;
using Platform::AudioSource;
using Platform::GameObject;
namespace Kestrix = ::Assets::Project::Kestrix;
using Kestrix::AttackVariantChoice;
using Kestrix::IdleFidget;
using Kestrix::RookStandingLoopChoice;
using Kestrix::StandingLoopChoice;

// The level of the first source on a character. The bishop's throw plays from that source, so it
// is heard at 0.55 and not at kAttackVolume.
constexpr float kVoiceVolume = 0.55f;
constexpr float kAttackVolume = 0.75f;
// Height (in the rig's units) of the trigger volume's centre: the same for every kind, so that
// two characters' volumes meet at the same distance whatever their size.
constexpr float kTriggerHeight = 1.2f;

// Behaviours by the names the controller descriptions use. Fidgets come every six to fourteen
// seconds, so a board of characters at rest never moves in step.
void BindBehaviour(Platform::AnimatorController& controller, int state,
                   const std::string& behaviour) {
    if (behaviour == "idle") {
        controller.AddBehaviour<IdleFidget>(state,
                                            std::function<void(IdleFidget&)>([](IdleFidget& b) {
                                                b.mintime = 6.0f;
                                                b.maxtime = 14.0f;
                                            }));
    } else if (behaviour == "randomidle") {
        controller.AddBehaviour<StandingLoopChoice>(state);
    } else if (behaviour == "randomidlerook") {
        controller.AddBehaviour<RookStandingLoopChoice>(state);
    } else if (behaviour == "randomattack") {
        controller.AddBehaviour<AttackVariantChoice>(state);
    }
}

// One controller per kind, shared by both colours and every copy.
const Platform::AnimatorControllerPtr& KindController(PieceKind kind) {
    // Filled slot by slot on first use, with no lock of its own. Its caller MakeTemplate runs
    // inside the call_once of AnimatedPieceTemplates, and that keeps two threads from filling a
    // slot together.
    static std::array<Platform::AnimatorControllerPtr, kPieceKindCount> controllers;
    auto& slot = controllers.at(static_cast<std::size_t>(kind));
    if (!slot) {
        // White's clips drive Black as well. Their tracks name bones by index and hold positions
        // taken from the bind pose, so both colours of a kind need the same bone order and
        // proportions.
        const CharacterAsset& asset = Assets::Shared().Character(kind, Side::White);
        slot = BuildAnimatorController(asset.controller, asset.clips, BindBehaviour);
    }
    return slot;
}

// Adds a new source on every call, so a character can hold several; callers keep the returned
// reference to tell them apart.
AudioSource& AddSource(GameObject& character, const AudioClipPtr& clip, float volume) {
    auto& source = character.AddComponent<AudioSource>();
    source.clip = clip;
    source.SetVolume(volume);
    return source;
}

const Kestrix::VoiceTable& VoiceTableFor(PieceKind kind) {
    switch (kind) {
        case PieceKind::Knight:
            return Kestrix::Voices::Knight;
        case PieceKind::Rook:
            return Kestrix::Voices::Rook;
        case PieceKind::Queen:
            return Kestrix::Voices::Queen;
        case PieceKind::King:
            return Kestrix::Voices::King;
        case PieceKind::Pawn:
        case PieceKind::Bishop:  // the bishop throws instead and never gets this voice
            break;
    }
    return Kestrix::Voices::Pawn;
}

// The voice of one kind: the death cry is the voice source's own clip, footfalls are laid over
// it, and the attack sound has a source of its own.
void AddVoice(GameObject& character, PieceKind kind) {
    Assets& assets = Assets::Shared();
    const CharacterSoundNames names = SoundNamesFor(kind);
    const AudioClipPtr step1 = assets.Sound(names.firstStep),
                       step2 = assets.Sound(names.secondStep);
    AudioSource& voice = AddSource(character, assets.Sound(names.death), kVoiceVolume);
    if (kind == PieceKind::Bishop) {
        // The bishop's voice source plays its throw; its death and steps are laid over it.
        voice.clip = assets.Sound(names.attack);
        auto& throwing = character.AddComponent<Kestrix::BishopThrow>();
        throwing.voice = voice;
        throwing.deathClip = assets.Sound(names.death);
        throwing.firstStepClip = step1;
        throwing.secondStepClip = step2;
        throwing.projectileTemplate = BishopProjectileTemplate();
        GameObject& hand = GameObject::Create("ThrowPoint", character);
        const ProjectileAsset& projectile = assets.BishopProjectile();
        const glm::vec3 at =
            BindPosition(*assets.Character(kind, Side::White).skeleton, projectile.throwBone) +
            projectile.throwOffset;
        hand.GetTransform().SetLocalPosition(at);
        throwing.throwPoint = hand;
        return;
    }
    AudioSource& attack = AddSource(character, assets.Sound(names.attack), kAttackVolume);
    auto& sounds = character.AddComponent<Kestrix::CharacterVoice>(VoiceTableFor(kind));
    sounds.voice = voice;
    sounds.attackSource = attack;
    sounds.firstStepClip = step1;
    sounds.secondStepClip = step2;
}

std::shared_ptr<GameObject> MakeTemplate(int pieceIndex) {
    const int templateIndex = pieceIndex - 1;
    const PieceKind kind = TemplateKind(templateIndex);
    const Side side = TemplateSide(templateIndex);
    const CharacterAsset& asset = Assets::Shared().Character(kind, side);

    auto character = GameObject::CreateTemplate(asset.name);
    character->SetTag(SideName(side));
    character->SetLayer("Pieces");
    Platform::Transform& t = character->GetTransform();
    t.SetLocalScale(glm::vec3(kCharacterScale));
    // Models face +z; White looks down the board towards -x, Black towards +x, as the scenes'
    // viewpoints make them look again after every move.
    t.SetEulerAngles({0.0f, side == Side::White ? -90.0f : 90.0f, 0.0f});

    auto& animator = character->AddComponent<Platform::Animator>();
    animator.SetSkeleton(asset.skeleton);
    animator.SetController(KindController(kind));
    auto& skin = character->AddComponent<Platform::SkinnedMeshRenderer>();
    skin.mesh = asset.mesh;
    skin.material = asset.material;
    skin.skeleton = asset.skeleton;
    // The highlight's gold and outline, and the way back to the character's own look.
    character->AddComponent<Platform::Outline>();
    character->AddComponent<Kestrix::CharacterMaterials>().skinnedRenderers.emplace_back(&skin);

    // Collider sizes are in the rig's units; the object's scale makes them world sized.
    auto& body = character->AddComponent<Platform::CapsuleCollider>();
    body.radius = kCharacterBodyRadius / kCharacterScale;
    body.height = asset.height;
    body.center = {0.0f, asset.height * 0.5f, 0.0f};
    auto& reach = character->AddComponent<Platform::SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kCharacterTriggerRadius / kCharacterScale;
    reach.center = {0.0f, kTriggerHeight, 0.0f};

    auto& agent = character->AddComponent<Platform::NavMeshAgent>();
    agent.SetSpeed(3.5f);
    agent.SetAngularSpeed(540.0f);
    agent.SetStoppingDistance(kCharacterStoppingDistance);

    auto& wrapper = character->AddComponent<::Assets::Project::Kestrix::Pieces::PieceWrapper>();
    auto& fight = character->AddComponent<Kestrix::CharacterMover>();
    auto& passant = character->AddComponent<Kestrix::EnPassantSecondLeg>();
    wrapper.navMesh = agent;
    wrapper.mover = fight;
    wrapper.secondLeg = passant;
    fight.characterAnimator = animator;
    fight.agent = agent;
    fight.ownWrapper = wrapper;
    passant.characterAnimator = animator;
    passant.agent = agent;
    passant.ownWrapper = wrapper;

    AddVoice(*character, kind);
    return character;
}

}  // namespace

const std::shared_ptr<GameObject>& BishopProjectileTemplate() {
    static std::shared_ptr<GameObject> projectile;
    static std::once_flag made;
    std::call_once(made, [] {
        const ProjectileAsset& asset = Assets::Shared().BishopProjectile();
        projectile = GameObject::CreateTemplate("Projectile");
        projectile->GetTransform().SetLocalScale(glm::vec3(kCharacterScale));
        auto& renderer = projectile->AddComponent<Platform::MeshRenderer>();
        renderer.mesh = asset.mesh;
        renderer.material = asset.material;
        renderer.castShadows = false;
        auto& volume = projectile->AddComponent<Platform::SphereCollider>();
        volume.isTrigger = true;
        volume.radius = asset.radius;
        projectile->AddComponent<Kestrix::BishopProjectile>();
    });
    return projectile;
}

// Every caller gets the same vector by non-const reference, so a change made through it is seen by
// all. Nothing called from MakeTemplate may call this function, because entering call_once again
// on the same flag would deadlock.
std::vector<std::shared_ptr<GameObject>>& AnimatedPieceTemplates() {
    static std::vector<std::shared_ptr<GameObject>> templates;
    static std::once_flag made;
    std::call_once(made, [] {
        // Sizing first leaves entry 0 as a null pointer; the loop starts at 1 so that a piece
        // number is its own index.
        templates.resize(kAnimatedPieceTemplateCount);
        for (int index = 1; index < kAnimatedPieceTemplateCount; ++index)
            templates[static_cast<std::size_t>(index)] = MakeTemplate(index);
    });
    return templates;
}

}  // namespace Content
