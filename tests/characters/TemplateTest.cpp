// The twelve character templates: what the walk-and-fight code, the sound components and the
// highlight expect to find on them, and that their sizes make fights and touches work on a board
// of 4-unit squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/audio/Sounds.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "content/characters/CharacterClips.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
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

namespace {

using Content::PieceKind;
using Content::Side;
using Platform::GameObject;
using Wrapper = Assets::Project::Kestrix::Pieces::PieceWrapper;
namespace Kestrix = Assets::Project::Kestrix;
using Kestrix::AttackVariantChoice;
using Kestrix::IdleFidget;
using Kestrix::RookStandingLoopChoice;
using Kestrix::StandingLoopChoice;

// Test indices run from 1 to 12, as in the template list, while the content functions count from
// 0, hence the minus one here and in SideOf. Index 3 asks for entry 2, for instance. Index 0 would
// ask for entry -1, so callers start at 1.
PieceKind KindOf(int index) {
    return Content::TemplateKind(index - 1);
}
Side SideOf(int index) {
    return Content::TemplateSide(index - 1);
}
// Gives the name a template must carry: for index 3 the side "White", a space and the kind
// "Bishop". The test names at the instantiation below are built from it too.
std::string NameOf(int index) {
    return std::string(Content::SideName(SideOf(index))) + " " +
           Content::PieceKindName(KindOf(index));
}

// Refers to the shared template itself, not to a copy, and is const so that a test can't alter
// what later tests read. Entry 0 is null and must not be asked for, since the pointer is
// dereferenced unchecked.
const GameObject& Template(int index) {
    return *Content::AnimatedPieceTemplates().at(static_cast<std::size_t>(index));
}

// Picks the first capsule that is not a trigger. Both conditions count: a trigger capsule would be
// a touch volume, and a solid collider of another shape is passed over. Null when there is none,
// which the wiring test asserts against.
Platform::CapsuleCollider* Body(const GameObject& o) {
    std::vector<Platform::Collider*> all;
    o.GetComponents(all);
    for (auto* c : all)
        if (auto* capsule = dynamic_cast<Platform::CapsuleCollider*>(c); capsule && !c->isTrigger)
            return capsule;
    return nullptr;
}
// Takes the first trigger whatever its shape, so that the wiring test can check separately that it
// is a sphere. Null when the object has no trigger.
Platform::Collider* Reach(const GameObject& o) {
    std::vector<Platform::Collider*> all;
    o.GetComponents(all);
    for (auto* c : all)
        if (c->isTrigger)
            return c;
    return nullptr;
}

TEST(CharacterTemplates, TwelveNamedByColourAndKindMadeOnceAndEntryZeroEmpty) {
    auto& templates = Content::AnimatedPieceTemplates();
    ASSERT_EQ(templates.size(), 13u);
    EXPECT_EQ(templates[0], nullptr);
    // Addresses, not names, go into the set: if two entries shared one object, the set would end
    // with fewer than twelve members.
    std::set<const GameObject*> distinct;
    for (int i = 1; i <= 12; ++i) {
        // Has to be fatal, because Template(i) on the next line dereferences the entry.
        ASSERT_NE(templates[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(Template(i).Name(), NameOf(i));
        EXPECT_TRUE(Template(i).IsTemplate());
        distinct.insert(&Template(i));
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_EQ(&Content::AnimatedPieceTemplates(), &templates) << "made once for the run";
    // NameOf draws on the content's own side and kind functions, so a changed order there could
    // still agree with the loop above. These written-out names pin the order independently:
    // bishops at 3 and 9, six apart, and the black king last.
    EXPECT_EQ(Template(3).Name(), "White Bishop");
    EXPECT_EQ(Template(9).Name(), "Black Bishop");
    EXPECT_EQ(Template(12).Name(), "Black King");
}

// The parameter is a template index from 1 to 12, so each TEST_P below runs once for every
// character and a failure names the one concerned.
class EachTemplate : public testing::TestWithParam<int> {};

// What the controller of each kind must hold: the states the sequences pass through, the
// parameters and triggers the code sets, the behaviours on the states, the events of the clips.
TEST_P(EachTemplate, AnimatorControllerHasTheNamedStatesParametersBehavioursAndEvents) {
    const int index = GetParam();
    const PieceKind kind = KindOf(index);
    const bool rook = kind == PieceKind::Rook, bishop = kind == PieceKind::Bishop;
    const auto* animator = Template(index).GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    ASSERT_NE(animator->GetSkeleton(), nullptr);
    const Platform::AnimatorController& c = *animator->Controller();

    // Looks up a parameter's type by name. A missing name is recorded as a failure and then
    // answered with Bool, which keeps the index -1 away from the parameter array and lets the
    // remaining names be checked in the same run.
    auto type = [&](const std::string& name) {
        const int p = c.FindParameter(name);
        EXPECT_GE(p, 0) << name;
        return p < 0 ? Platform::ParameterType::Bool
                     : c.parameters[static_cast<std::size_t>(p)].type;
    };
    std::vector<std::string> bools = {"walk", "attack", "death", "attack1", "attack2", "attack3"};
    // The rook's standing loops have parameter names of their own; the other kinds share idle1 and
    // idle2. With the six common names that makes eight bools for each kind.
    if (rook)
        bools.insert(bools.end(), {"idlerook1", "idlerook2"});
    else
        bools.insert(bools.end(), {"idle1", "idle2"});
    for (const std::string& b : bools)
        EXPECT_EQ(type(b), Platform::ParameterType::Bool) << b;
    for (const char* t : {"idle_go1", "idle_go2", "idle_go3", "idle_go4"})
        EXPECT_EQ(type(t), Platform::ParameterType::Trigger) << t;

    // Returns a reference, so unlike the parameter lookup it has no harmless value to fall back on
    // and throws for an unknown name. GoogleTest reports the exception as a failure and ends this
    // test. The return type is spelled out because a deduced one would copy the state.
    auto state = [&](const std::string& name) -> const Platform::AnimatorState& {
        const int s = c.FindState(name);
        if (s < 0)
            throw std::out_of_range("no state " + name);
        return c.states[static_cast<std::size_t>(s)];
    };
    // Lists the function names in the order the clip holds its events, repeats included. These are
    // the strings by which the clip calls into the components, so they must match letter for
    // letter.
    auto events = [&](const std::string& stateName) {
        std::vector<std::string> names;
        for (const auto& e : state(stateName).clip->events)
            names.push_back(e.functionName);
        return names;
    };
    auto has = [](const std::vector<std::string>& v, const std::string& x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    // Behaviour types attached to a state, made the way an animator makes them.
    auto behaviours = [&](const std::string& stateName) {
        // Each entry of a state's behaviours is a factory, so the type can be learnt only by
        // making one. The object is identified and dropped again. A behaviour of some further type
        // adds no word, so the lists compared below speak only of these four types.
        std::vector<std::string> kinds;
        for (const auto& make : state(stateName).behaviours) {
            const auto b = make();
            if (dynamic_cast<IdleFidget*>(b.get()))
                kinds.push_back("idle");
            else if (dynamic_cast<StandingLoopChoice*>(b.get()))
                kinds.push_back("randomidle");
            else if (dynamic_cast<RookStandingLoopChoice*>(b.get()))
                kinds.push_back("randomidlerook");
            else if (dynamic_cast<AttackVariantChoice*>(b.get()))
                kinds.push_back("randomattack");
        }
        return kinds;
    };

    const auto walk = events("Walk");
    EXPECT_TRUE(has(walk, "firststep") && has(walk, "secondstep"));
    EXPECT_TRUE(has(events("Death"), Content::DeathEventName(kind)));
    // The bishop is asked for one Throw state instead of three attacks. Its clip must hold both
    // events: "throww" with the double w, and "walk", which here is an event name and not the bool
    // parameter checked above.
    if (bishop) {
        const auto throwing = events("Throw");
        EXPECT_TRUE(has(throwing, "throww") && has(throwing, "walk"));
    } else {
        for (const char* a : {"Attack1", "Attack2", "Attack3"}) {
            const auto attack = events(a);
            EXPECT_TRUE(has(attack, "attack")) << a;
            // The rook's voice has no attackstart: its clips deliver the blow themselves.
            EXPECT_TRUE(has(attack, rook ? "attacon" : "attackstart")) << a;
            EXPECT_FALSE(rook && has(attack, "attackstart")) << a;
            // Compares the whole list, so a missing choice and a doubled one both fail. The
            // standing states below use has() instead, since they carry two behaviours.
            EXPECT_EQ(behaviours(a), std::vector<std::string>{"randomattack"}) << a;
        }
    }
    for (const char* s : rook ? std::vector<const char*>{"RookIdle1", "RookIdle2"}
                              : std::vector<const char*>{"Idle1", "Idle2"}) {
        const auto b = behaviours(s);
        EXPECT_TRUE(has(b, "idle")) << s;
        EXPECT_TRUE(has(b, rook ? "randomidlerook" : "randomidle")) << s;
    }
    // Only the presence of the four states matters here. state() throws for a missing one, and
    // EXPECT_NO_THROW turns that into an ordinary failure so that the other variants are still
    // tried.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NO_THROW(state("IdleVariant" + std::to_string(i)));
}

// The components the spawners, the fight, the highlight and the gamemanager look up, each
// pointing at its partners on the same object.
TEST_P(EachTemplate, ComponentsAreThereAndWiredToEachOther) {
    const int index = GetParam();
    const GameObject& t = Template(index);
    const PieceKind kind = KindOf(index);
    EXPECT_EQ(t.Tag(), SideOf(index) == Side::White ? "White" : "Black");
    EXPECT_EQ(t.Layer(), Platform::LayerMask::NameToLayer("Pieces"));

    auto* body = Body(t);
    auto* reach = Reach(t);
    auto* agent = t.GetComponent<Platform::NavMeshAgent>();
    auto* wrapper = t.GetComponent<Wrapper>();
    auto* fight = t.GetComponent<Kestrix::CharacterMover>();
    auto* passant = t.GetComponent<Kestrix::EnPassantSecondLeg>();
    auto* animator = t.GetComponent<Platform::Animator>();
    auto* skin = t.GetComponent<Platform::SkinnedMeshRenderer>();
    // One fatal check covers all eight lookups, because everything after it dereferences them.
    ASSERT_TRUE(body && reach && agent && wrapper && fight && passant && animator && skin);
    EXPECT_NE(dynamic_cast<Platform::SphereCollider*>(reach), nullptr)
        << "not a capsule: switching capsules off for touches must leave the fights alone";
    EXPECT_TRUE(skin->mesh && skin->mesh->skinned && skin->material && skin->skeleton);
    // What the highlight swaps and outlines.
    EXPECT_NE(t.GetComponent<Platform::Outline>(), nullptr);
    const auto* looks = t.GetComponent<Kestrix::CharacterMaterials>();
    ASSERT_NE(looks, nullptr);
    // Fatal, since the next line reads entry 0. Exactly one renderer is expected, and it must be
    // the same one the object lookup found.
    ASSERT_EQ(looks->skinnedRenderers.size(), 1u);
    EXPECT_EQ(looks->skinnedRenderers[0].Get(), skin);

    // Compares addresses with the components found on this object, so a reference that is set but
    // points to another object's component fails as well as an empty one.
    EXPECT_EQ(wrapper->navMesh.Get(), agent);
    EXPECT_EQ(wrapper->mover.Get(), fight);
    EXPECT_EQ(wrapper->secondLeg.Get(), passant);
    EXPECT_EQ(fight->characterAnimator.Get(), animator);
    EXPECT_EQ(fight->agent.Get(), agent);
    EXPECT_EQ(fight->ownWrapper.Get(), wrapper);
    EXPECT_EQ(passant->characterAnimator.Get(), animator);
    EXPECT_EQ(passant->agent.Get(), agent);
    EXPECT_EQ(passant->ownWrapper.Get(), wrapper);
    // With no speed the agent would never reach the square it is sent to.
    EXPECT_GT(agent->Speed(), 0.0f);
    EXPECT_EQ(agent->StoppingDistance(), 0.0f) << "walks onto the square's centre";

    const Content::CharacterSoundNames names = Content::SoundNamesFor(kind);
    // A missing clip becomes the word "(none)", so the comparisons below fail with a readable text
    // instead of dereferencing null.
    auto clipName = [](const Platform::AudioClipPtr& clip) { return clip ? clip->name : "(none)"; };
    // Checks a source on the way to reading its clip: it must be set and must sit on this very
    // object. An unset source fails both checks and then gives "(none)", so the caller's name
    // comparison fails too.
    auto sourceClip = [&](const Platform::Ref<Platform::AudioSource>& s) {
        EXPECT_TRUE(s) << "source set";
        EXPECT_EQ(s ? &s->GetGameObject() : nullptr, &t) << "on the character itself";
        return s ? clipName(s->clip) : "(none)";
    };
    // Voice source (its clip the death cry), footsteps, attack source (its clip the attack).
    auto expectVoice = [&](const auto& voice, const auto& step1, const auto& step2,
                           const auto& attack) {
        EXPECT_EQ(sourceClip(voice), names.death);
        EXPECT_EQ(clipName(step1), names.firstStep);
        EXPECT_EQ(clipName(step2), names.secondStep);
        EXPECT_EQ(sourceClip(attack), names.attack);
        EXPECT_NE(voice.Get(), attack.Get()) << "a blow never cuts the voice off";
    };
    // The death cry's clip event of each kind, and whether its attack clip delivers the blow.
    struct VoiceRow {
        PieceKind kind;
        const char* deathEvent;
        bool deliversBlow;
    };
    // The expected values are written out here so that the voice tables are not compared with
    // themselves. The bishop has no row, because its sounds are checked through BishopThrow in the
    // last case of the switch.
    static constexpr VoiceRow kVoiceRows[] = {
        {PieceKind::Pawn, "death", true},     {PieceKind::Knight, "death", true},
        {PieceKind::Rook, "rookdead", false}, {PieceKind::Queen, "queendeath", true},
        {PieceKind::King, "death", true},
    };
    switch (kind) {
        case PieceKind::Pawn:
        case PieceKind::Knight:
        case PieceKind::Rook:
        case PieceKind::Queen:
        case PieceKind::King: {
            auto* s = t.GetComponent<Kestrix::CharacterVoice>();
            ASSERT_NE(s, nullptr);
            expectVoice(s->voice, s->firstStepClip, s->secondStepClip, s->attackSource);
            for (const VoiceRow& row : kVoiceRows) {
                // One row matches each of the five kinds handled here; for a queen the first three
                // rows are skipped and the fourth is compared. A kind without a row would pass
                // unchecked, so a new kind needs a row as well as a case.
                if (row.kind != kind)
                    continue;
                EXPECT_EQ(s->Table().deathEvent, row.deathEvent);
                EXPECT_EQ(s->Table().deliversBlow, row.deliversBlow);
            }
            break;
        }
        case PieceKind::Bishop: {
            auto* s = t.GetComponent<Kestrix::BishopThrow>();
            ASSERT_NE(s, nullptr);
            // The other kinds keep the death cry on the voice source. The bishop's source holds
            // the throw, and its death cry is a separate clip, checked on the next line.
            EXPECT_EQ(sourceClip(s->voice), "bishop_throw");
            EXPECT_EQ(clipName(s->deathClip), names.death);
            EXPECT_EQ(clipName(s->firstStepClip), names.firstStep);
            EXPECT_EQ(clipName(s->secondStepClip), names.secondStep);
            ASSERT_TRUE(s->throwPoint);
            // The throw point must be a direct child of the character, so that it moves and turns
            // with it. Its height is measured in the character's local units, before the
            // character's scale is applied.
            EXPECT_EQ(s->throwPoint->GetTransform().Parent(), &t.GetTransform());
            EXPECT_GT(s->throwPoint->GetTransform().LocalPosition().y, 1.0f)
                << "thrown from the hand";
            // The projectile is a template of its own. It must carry the component that handles
            // its flight's end of the code, a trigger volume to report what it overlaps, and a
            // renderer to be seen.
            ASSERT_NE(s->projectileTemplate, nullptr);
            EXPECT_NE(s->projectileTemplate->GetComponent<Kestrix::BishopProjectile>(), nullptr);
            const Platform::Collider* volume =
                s->projectileTemplate->GetComponent<Platform::Collider>();
            ASSERT_NE(volume, nullptr);
            EXPECT_TRUE(volume->isTrigger);
            EXPECT_NE(s->projectileTemplate->GetComponent<Platform::MeshRenderer>(), nullptr);
            break;
        }
    }
}

// A copy (what the spawner makes) gets its own partners, not the template's.
TEST_P(EachTemplate, ACopyIsWiredToItsOwnComponents) {
    // A backend is set up before the copy is made, as in each test of this file that instantiates.
    // The tests that only read templates do without one.
    Platform::HeadlessBackend backend;
    GameObject& copy = Platform::Instantiate(Template(GetParam()));
    auto* wrapper = copy.GetComponent<Wrapper>();
    auto* fight = copy.GetComponent<Kestrix::CharacterMover>();
    ASSERT_TRUE(wrapper && fight);
    // The expected partners are looked up on the copy. A reference still aimed at the template
    // would be set and of the right type, and only this comparison of addresses would show it.
    EXPECT_EQ(wrapper->navMesh.Get(), copy.GetComponent<Platform::NavMeshAgent>());
    EXPECT_EQ(wrapper->mover.Get(), fight);
    EXPECT_EQ(fight->ownWrapper.Get(), wrapper);
    EXPECT_EQ(fight->characterAnimator.Get(), copy.GetComponent<Platform::Animator>());
    EXPECT_EQ(copy.Tag(), Template(GetParam()).Tag());
}

// A character fills its square: tall enough to read from the camera, narrow enough to stay on
// its 4-unit square; the officers stand above the pawns and the king above everyone.
TEST_P(EachTemplate, FillsItsSquareWithoutSpillingOver) {
    const GameObject& t = Template(GetParam());
    const auto* skin = t.GetComponent<Platform::SkinnedMeshRenderer>();
    const float scale = t.GetTransform().LocalScale().y;
    // Bounds are in mesh units, and the y scale is applied to all three axes, so the result is a
    // true size only while templates are scaled evenly. A mesh 2 units tall at scale 2.5, for
    // example, counts as 5 and lies within the limits.
    const glm::vec3 size = (skin->mesh->boundsMax - skin->mesh->boundsMin) * scale;
    EXPECT_GT(size.y, 3.5f);
    EXPECT_LT(size.y, 8.0f);
    // Only the wider horizontal side is judged: it must stay under the 4-unit square and over 1.2.
    // The narrower side may be thinner than that.
    EXPECT_LT(std::max(size.x, size.z), 4.0f);
    EXPECT_GT(std::max(size.x, size.z), 1.2f);
    // Entries 1 and 6 are the white pawn and king, used as yardsticks for both colours. The tops
    // compared below are raw mesh heights, without the scale used above.
    const auto* pawn = Template(1).GetComponent<Platform::SkinnedMeshRenderer>();
    const auto* king = Template(6).GetComponent<Platform::SkinnedMeshRenderer>();
    if (KindOf(GetParam()) != PieceKind::Pawn) {
        EXPECT_GT(skin->mesh->boundsMax.y, pawn->mesh->boundsMax.y);
    }
    if (KindOf(GetParam()) != PieceKind::King) {
        // A tie with the king is allowed, and 1e-4 absorbs rounding. The pawn comparison above is
        // strict, which is why pawns are left out of it.
        EXPECT_LE(skin->mesh->boundsMax.y, king->mesh->boundsMax.y + 1e-4f);
    }
    // The body covers the figure, inside its own square.
    const auto* body = Body(t);
    // The capsule must reach at least nine tenths of the figure's height, so 4.5 for a figure 5
    // units tall. A radius under 2, half a square's side, keeps a centred body within its own
    // square.
    EXPECT_GE(body->height * scale, size.y * 0.9f);
    EXPECT_LT(body->radius * scale, 2.0f);
}

// The end of Range is exclusive, so this gives 1 to 12.
INSTANTIATE_TEST_SUITE_P(Characters, EachTemplate, testing::Range(1, 13),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string n = NameOf(info.param);
                             // GoogleTest accepts no spaces in test names, so "White Bishop"
                             // becomes "WhiteBishop".
                             n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
                             return n;
                         });

// Counts the contacts its object's trigger volume reports.
class ContactProbe : public Platform::Component {
  public:
    int entered = 0;
    // Stays at -1 until the first contact. No real distance is negative, so the value can't be
    // mistaken for a measurement.
    float distanceAtFirst = -1.0f;
    Platform::Ref<GameObject> watched;
    // Contacts with anything but the watched object are ignored, so a walker brushing a neighbour
    // does not count.
    void OnTriggerEnter(Platform::Collider& other) override {
        if (&other.GetGameObject() != watched.Get())
            return;
        // The increment comes after the comparison, so only the first contact stores a distance;
        // later ones just raise the count. The distance runs between the two objects' origins, not
        // between their surfaces.
        if (entered++ == 0)
            distanceAtFirst = glm::distance(GetTransform().Position(),
                                            other.GetGameObject().GetTransform().Position());
    }
};

// Copies a template onto a spot and takes away the two components that would act on a contact. The
// agent stays, so the copy can still be sent walking, as the attacker is below.
GameObject& PlaceStill(int index, glm::vec3 at) {
    GameObject& o = Platform::Instantiate(Template(index));
    o.GetTransform().SetPosition(at);
    // Only the geometry is under test here, not the walk-and-fight logic.
    o.RemoveComponent(*o.GetComponent<Kestrix::CharacterMover>());
    o.RemoveComponent(*o.GetComponent<Kestrix::EnPassantSecondLeg>());
    return o;
}

// An attacker of every kind walking at a victim of every kind touches it well before the
// square's centre (so it can stop and strike) and not before it is close.
TEST(CharacterReach, AnAttackerMeetsItsVictimBeforeTheSquareAndNeighboursNeverTouch) {
    // White attackers 1 to 6 against black victims 7 to 12 give 36 pairings, each with its own
    // backend and its own four pieces.
    for (int attacker = 1; attacker <= 6; ++attacker) {
        for (int victim = 7; victim <= 12; ++victim) {
            Platform::HeadlessBackend backend;
            GameObject& target = PlaceStill(victim, {-2.0f, 0.0f, 2.0f});
            // Starts on the target's own row, 16 units or four squares away, so the walk is a
            // straight line along x.
            GameObject& walker = PlaceStill(attacker, {14.0f, 0.0f, 2.0f});
            auto& probe = walker.AddComponent<ContactProbe>();
            probe.watched = target;
            // Neighbours at rest: the squares beside, in front and diagonal.
            GameObject& beside = PlaceStill(victim, {-2.0f, 0.0f, 6.0f});
            // One neighbour stands 4 units from the target, the other 4 along both axes, about 5.7
            // away. The first is of the victim's kind and the second of the attacker's, so reach
            // volumes of both kinds are tried at rest.
            GameObject& diagonal = PlaceStill(attacker, {2.0f, 0.0f, -2.0f});
            auto& besideProbe = beside.AddComponent<ContactProbe>();
            besideProbe.watched = target;
            auto& diagonalProbe = diagonal.AddComponent<ContactProbe>();
            diagonalProbe.watched = target;
            auto* agent = walker.GetComponent<Platform::NavMeshAgent>();
            // The destination is the target's very centre and the agent's stopping distance is
            // zero, so the contact has to come on the way there.
            agent->SetDestination(target.GetTransform().Position());
            // The 2000 bounds the wait for a pair that never meets. The check is fatal because the
            // distance would still be -1; it ends the whole test, including the pairings still to
            // come.
            ASSERT_TRUE(backend.RunUntil([&] { return probe.entered > 0; }, 2000))
                << NameOf(attacker) << " never met " << NameOf(victim);
            // Contact must begin between 1.8 and 3.2 units. The upper limit lies below the 4 units
            // between adjacent squares, which leaves room for neighbours to stand without
            // touching.
            EXPECT_GT(probe.distanceAtFirst, 1.8f) << NameOf(attacker) << " at " << NameOf(victim);
            EXPECT_LT(probe.distanceAtFirst, 3.2f) << NameOf(attacker) << " at " << NameOf(victim);
            EXPECT_EQ(besideProbe.entered, 0);
            EXPECT_EQ(diagonalProbe.entered, 0);
        }
    }
}

}  // namespace
