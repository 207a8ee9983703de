// A capture by each kind, as the templates play it: the attacker walks at its victim, stops on
// touching it and strikes (the bishop throws from where it stands), the blow or the projectile
// kills the victim, which plays its death and is removed, and the attacker stands on the square.
// Every step needs the templates' content: the reach of the trigger volumes, the clips' blow and
// throw events, the voices' attackstart (and the rook's clips calling attacon themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/PieceKinds.h"
#include "content/audio/Sounds.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "engine/Board.h"
#include "platform/animation/Animator.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "presentation/PieceWrappers.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/MoveReadiness.h"

namespace {

using Content::PieceKind;
using Platform::GameObject;
using Wrapper = Assets::Project::Kestrix::Pieces::PieceWrapper;
using Assets::Project::Kestrix::MoveReadiness;

struct CaptureCase {
    int attacker;  // piece index
    int from, to;  // cellNumber
    int victim;
};

// From d4 to a square the kind reaches, onto a black piece.
const CaptureCase kCases[] = {
    {1, 27, 36, 7},   // pawn d4xe5
    {2, 27, 44, 8},   // knight d4xe6
    {3, 27, 54, 9},   // bishop d4xg7
    {4, 27, 59, 10},  // rook d4xd8
    {5, 27, 63, 11},  // queen d4xh8
    {6, 27, 35, 12},  // king d4xd5
};

class Captures : public testing::TestWithParam<CaptureCase> {
  protected:
    void SetUp() override {
        Platform::Random::InitState(3);
        GameObject::Create("CurrentWrapper").AddComponent<MoveReadiness>();
        GameObject& spawnerObject = GameObject::Create("Spawner");
        spawner = &spawnerObject.AddComponent<Assets::Project::Kestrix::AnimatedMatchSpawner>();
        // The relay the bishop's projectile takes its victim from.
        GameObject::Create("gamemanager")
            .AddComponent<Assets::Project::Kestrix::AnimatedMatchSupport>()
            .spawner = *spawner;
        GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400, 0, 0});
        GameObject::Create("blackviepoint").GetTransform().SetPosition({400, 0, 0});
        pieces = &GameObject::Create("Pieces");
    }

    Wrapper& Place(int index, int cell) {
        const GameObject& original =
            *Content::AnimatedPieceTemplates().at(static_cast<std::size_t>(index));
        GameObject& o = Platform::Instantiate(original, &pieces->GetTransform());
        o.SetName(original.Name() + "1");  // as the spawner names its characters
        const glm::vec3 at = Content::SquareCentre(cell);
        o.GetTransform().SetPosition({at.x, 0.0f, at.z});
        auto& wrapper = *o.GetComponent<Wrapper>();
        wrapper.Square = Assets::Project::ChessEngine::Board::Sq120(cell);
        return wrapper;
    }

    std::size_t Plays(const std::string& clip) {
        const auto& history = backend.Mixer().History();
        return static_cast<std::size_t>(std::count_if(
            history.begin(), history.end(), [&](const auto& p) { return p.clipName == clip; }));
    }

    Platform::HeadlessBackend backend;
    Assets::Project::Kestrix::AnimatedMatchSpawner* spawner = nullptr;
    GameObject* pieces = nullptr;
};

TEST_P(Captures, TheAttackerStopsAtItsVictimStrikesKillsItAndStandsOnTheSquare) {
    const CaptureCase c = GetParam();
    const PieceKind kind = Content::TemplateKind(c.attacker - 1);
    Wrapper& attacker = Place(c.attacker, c.from);
    Wrapper& victim = Place(c.victim, c.to);
    // A neighbour of the victim that the walk passes by must not be touched.
    Wrapper& bystander = Place(c.victim, c.to == 35 ? 34 : c.to - 1);
    backend.RunFrames(2);

    // What the spawner does for the move: the victim marked, the mover named, the walk started.
    const glm::vec3 square = Content::SquareCentre(c.to);
    spawner->markedVictim = victim;
    GameObject::Find("CurrentWrapper")->GetComponent<MoveReadiness>()->pieceWrapper = attacker;
    attacker.Square = victim.Square;
    auto& fight = *attacker.GetComponent<Assets::Project::Kestrix::CharacterMover>();
    auto& animator = *attacker.GetComponent<Platform::Animator>();
    const double start = Platform::Time::GameTime();
    fight.Move(square);

    Platform::Ref<GameObject> victimObject = victim.GetGameObject();
    Platform::Ref<Platform::Animator> victimAnimator =
        victim.GetGameObject().GetComponent<Platform::Animator>();
    float distanceAtStrike = -1.0f;
    bool victimDied = false;
    double removedAt = -1.0;
    const bool arrived = backend.RunUntil(
        [&] {
            const glm::vec3 at = attacker.GetTransform().Position();
            if (distanceAtStrike < 0.0f && animator.GetBool("attack"))
                distanceAtStrike =
                    glm::distance(glm::vec2(at.x, at.z), glm::vec2(square.x, square.z));
            if (Platform::Animator* a = victimAnimator.Get())
                victimDied = victimDied || a->CurrentStateName() == "Death";
            if (!victimObject && removedAt < 0.0)
                removedAt = Platform::Time::GameTime();
            return !victimObject && !fight.walking && !fight.Busy() &&
                   glm::distance(glm::vec2(at.x, at.z), glm::vec2(square.x, square.z)) < 0.3f;
        },
        60 * 30);
    const std::string name = Content::PieceKindName(kind);
    ASSERT_TRUE(arrived) << name << ": the capture never ended";
    EXPECT_TRUE(victimDied) << name << ": the victim plays its death";
    if (kind == PieceKind::Bishop) {
        EXPECT_GT(distanceAtStrike, 8.0f) << "the bishop throws from where it stands";
    } else {
        EXPECT_GT(distanceAtStrike, 1.5f) << name << " strikes before reaching the square";
        EXPECT_LT(distanceAtStrike, 3.5f) << name << " strikes within reach";
    }
    const Content::CharacterSoundNames sounds = Content::SoundNamesFor(kind);
    EXPECT_GE(Plays(sounds.attack), 1u) << name;
    EXPECT_GE(Plays(Content::SoundNamesFor(Content::TemplateKind(c.victim - 1)).death), 1u);
    EXPECT_TRUE(bystander.IsAlive());
    EXPECT_EQ(pieces->GetTransform().ChildCount(), 2u) << "the attacker and the bystander";
    const double seconds = Platform::Time::GameTime() - start;
    // The kill comes first, then the walk on (a thrown kill long before the bishop arrives).
    EXPECT_LT(removedAt - start, seconds - (kind == PieceKind::Bishop ? 1.5 : 0.3)) << name;
    std::printf(
        "capture by the %s: victim removed %.2f s, attacker on its square %.2f s after "
        "the move\n",
        name.c_str(), removedAt - start, seconds);
    EXPECT_LT(seconds, 9.0) << "a capture is over in a few seconds";
}

INSTANTIATE_TEST_SUITE_P(EachKind, Captures, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CaptureCase>& info) {
                             return std::string(Content::PieceKindName(
                                 Content::TemplateKind(info.param.attacker - 1)));
                         });

}  // namespace

namespace {

// Whatever the stopping distance, a walk ends in an arrival as the characters check it: no path
// pending, the remaining distance within the stopping distance, no path or no velocity.
TEST(Arrival, AWalkWithAStoppingDistanceEndsInAnArrival) {
    for (float stopping : {0.0f, 0.1f, 0.25f, 1.0f}) {
        for (float speed : {3.0f, 3.5f, 5.0f}) {
            Platform::HeadlessBackend backend;
            GameObject& walker = GameObject::Create("White Rook1");
            walker.GetTransform().SetPosition({2.0f, 0.0f, -2.0f});
            auto& agent = walker.AddComponent<Platform::NavMeshAgent>();
            agent.SetSpeed(speed);
            agent.SetStoppingDistance(stopping);
            agent.SetDestination({-14.0f, 0.0f, -2.0f});
            const bool arrived = backend.RunUntil(
                [&] {
                    return !agent.PathPending() &&
                           agent.RemainingDistance() <= agent.StoppingDistance() &&
                           (!agent.HasPath() || agent.Velocity() == glm::vec3(0.0f));
                },
                60 * 10);
            EXPECT_TRUE(arrived) << "stopping " << stopping << " speed " << speed;
            EXPECT_NEAR(walker.GetTransform().Position().x, -14.0f + stopping, 1e-3f);
        }
    }
}

}  // namespace
