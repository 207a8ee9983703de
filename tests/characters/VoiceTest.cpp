// The characters' voices: every footfall, attack and death of a template's clips sounds the
// matching clip of our content, and overlapping steps all play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/PieceKinds.h"
#include "content/audio/Sounds.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/EnPassantSecondLeg.h"
#include "presentation/animated/sound/CharacterVoice.h"

namespace {

using Content::PieceKind;
using Platform::GameObject;
namespace Kestrix = Assets::Project::Kestrix;

// GoogleTest makes a new fixture object for every test, so each character gets its own backend and
// its count of sounds starts at nothing.
class EachVoice : public testing::TestWithParam<int> {
  protected:
    Platform::HeadlessBackend backend;

    // Counts over the whole history, which the test never clears. The numbers are therefore
    // running totals: a count of one after the attack means one since the test began.
    std::size_t Plays(const std::string& clip) {
        const auto& history = backend.Mixer().History();
        return static_cast<std::size_t>(
            std::count_if(history.begin(), history.end(),
                          [&](const auto& played) { return played.clipName == clip; }));
    }
};

TEST_P(EachVoice, WalkAttackAndDeathClipsPlayTheirSounds) {
    const int index = GetParam();
    const PieceKind kind = Content::TemplateKind(index - 1);
    GameObject& character = Platform::Instantiate(
        *Content::AnimatedPieceTemplates().at(static_cast<std::size_t>(index)));
    // Alone on the board, with nobody to fight: only the clips and the voice are under test.
    character.RemoveComponent(*character.GetComponent<Kestrix::CharacterMover>());
    character.RemoveComponent(*character.GetComponent<Kestrix::EnPassantSecondLeg>());
    auto& animator = *character.GetComponent<Platform::Animator>();
    const Content::CharacterSoundNames names = Content::SoundNamesFor(kind);

    // Half a second of standing comes first, so that a footstep sounding without the walk would
    // show up.
    backend.RunFor(0.5);
    EXPECT_EQ(Plays(names.firstStep) + Plays(names.secondStep), 0u) << "standing is silent";
    animator.SetBool("walk", true);
    backend.RunFor(1.7);  // two walk cycles
    // At least two, not exactly two, since where the run ends within a cycle may let another step
    // sound.
    EXPECT_GE(Plays(names.firstStep), 2u);
    EXPECT_GE(Plays(names.secondStep), 2u);
    EXPECT_EQ(Plays(names.attack), 0u);

    // Both flags change before the next frame runs, so the animator sees the walk end and the
    // attack begin together. The change to the death below is made the same way.
    animator.SetBool("walk", false);
    animator.SetBool("attack", true);
    backend.RunFor(0.9);
    EXPECT_EQ(Plays(names.attack), 1u) << "the attack (for the bishop: the throw) sounds";
    EXPECT_EQ(Plays(names.death), 0u);

    animator.SetBool("attack", false);
    animator.SetBool("death", true);
    backend.RunFor(0.5);
    EXPECT_EQ(Plays(names.death), 1u);
    // Goes over everything played in the test, steps included, so a clip that is started but
    // nearly inaudible fails too.
    for (const auto& played : backend.Mixer().History())
        EXPECT_GT(played.volume, 0.1f) << played.clipName;
}

// No name function is given, so GoogleTest numbers the cases from 0: case 0 is template 1, and
// case 11 is template 12.
INSTANTIATE_TEST_SUITE_P(Characters, EachVoice, testing::Range(1, 13));

TEST(Voice, QuickFootfallsOverlapAndASecondDeathRestartsTheCry) {
    Platform::HeadlessBackend backend;
    GameObject& pawn = Platform::Instantiate(*Content::AnimatedPieceTemplates()[1]);
    backend.RunFrame();
    auto& voice = *pawn.GetComponent<Kestrix::CharacterVoice>();
    // The methods are called directly and no frame runs between the two steps, so both must still
    // be playing when they are counted.
    voice.FirstStep();
    voice.FirstStep();
    EXPECT_EQ(backend.Mixer().PlayingCount(), 2u) << "the second step does not cut the first";
    voice.Death();
    // Long enough for both footsteps to end but not the cry. Had the second cry been laid over the
    // first, the count below would be two.
    backend.RunFor(0.3);
    voice.Death();
    EXPECT_EQ(backend.Mixer().PlayingCount(), 1u) << "the steps are over; one cry, restarted";
    const auto& history = backend.Mixer().History();
    // Two steps and two cries: a restart adds its own entry to the history although only one cry
    // is left playing. Fatal, because entries 2 and 3 are read next.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[2].clipName, "pawn_death");
    EXPECT_EQ(history[3].clipName, "pawn_death");
    EXPECT_GT(history[3].startTime, history[2].startTime);
}

TEST(Voice, MissingSourcesAndClipsAreSilentNotFatal) {
    Platform::HeadlessBackend backend;
    GameObject& o = GameObject::Create("Black Rook1");
    // The voice starts with neither sources nor clips, so the three calls below must pass over
    // what is missing. The second half then gives it a source without a clip, a separate case from
    // no source at all.
    auto& voice = o.AddComponent<Kestrix::CharacterVoice>(Kestrix::Voices::Rook);
    voice.FirstStep();
    voice.Attack();
    voice.Death();
    auto& source = o.AddComponent<Platform::AudioSource>();
    voice.voice = source;  // a source without a clip
    voice.Death();
    voice.SecondStep();
    // Nothing may reach the mixer, not even an entry without a clip.
    EXPECT_TRUE(backend.Mixer().History().empty());
}

// Each kind's clip events reach the voice by the names its clips carry; the rook's attack clip has
// no "attackstart", so a rook's voice never hands a blow on by that event.
TEST(Voice, EachKindAnswersTheClipEventsItsClipsCarry) {
    struct Row {
        const char* name;
        // A reference, so each row points at the voice's own table and copies nothing.
        const Kestrix::VoiceTable& table;
        const char* deathEvent;
        bool answersAttackStart;
    };
    const Row rows[] = {
        {"King", Kestrix::Voices::King, "death", true},
        {"Knight", Kestrix::Voices::Knight, "death", true},
        {"Pawn", Kestrix::Voices::Pawn, "death", true},
        {"Queen", Kestrix::Voices::Queen, "queendeath", true},
        {"Rook", Kestrix::Voices::Rook, "rookdead", false},
    };
    Platform::HeadlessBackend backend;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& o = GameObject::Create(row.name);
        auto& voice = o.AddComponent<Kestrix::CharacterVoice>(row.table);
        // These objects have no sources or clips, so the result tells whether the voice knows the
        // event, not whether a sound came of it.
        for (const char* event : {"firststep", "secondstep", "attack", row.deathEvent})
            EXPECT_TRUE(voice.InvokeAnimationEvent(event)) << event;
        EXPECT_EQ(voice.InvokeAnimationEvent("attackstart"), row.answersAttackStart);
        const bool answersOtherDeaths = voice.InvokeAnimationEvent("death") &&
                                        voice.InvokeAnimationEvent("queendeath") &&
                                        voice.InvokeAnimationEvent("rookdead");
        EXPECT_FALSE(answersOtherDeaths) << "only its own death event";
    }
}

}  // namespace
