#pragma once
// The characters' sound effects, synthesized: two footsteps, an attack and a death per kind of
// character, and the bishop's throw (the bishop fights by throwing, so its throw is its attack
// sound). Names: "<kind>_step1", "<kind>_step2", "<kind>_attack" (not the bishop),
// "<kind>_death", "bishop_throw", with <kind> one of pawn, knight, bishop, rook, queen, king.
#include <string>
#include <vector>

#include "content/PieceKinds.h"
#include "platform/audio/AudioClip.h"

namespace Content {

inline constexpr int kEffectSampleRate = 44100;

const std::vector<std::string>& SoundNames();
// Length in seconds the named sound is made with; throws std::out_of_range for unknown names.
float SoundLength(const std::string& name);
// Throws std::out_of_range for unknown names.
Platform::AudioClip BuildSound(const std::string& name);

// The names of one kind's sounds, as the sound components take them.
struct CharacterSoundNames {
    std::string firstStep, secondStep, attack, death;
};
CharacterSoundNames SoundNamesFor(PieceKind kind);

// Seconds from the start of a kind's attack sound to its impact (the clash or the thud), so the
// clips can start the sound that much before the blow. The bishop's throw has none.
float AttackImpactSeconds(PieceKind kind);

}  // namespace Content
