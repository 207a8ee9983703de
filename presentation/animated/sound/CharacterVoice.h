#pragma once
// A character's voice: footfalls, the attack sound and the death cry, called from marked points of
// its animation clips. The pieces differ only in data (the name of the death event, and whether
// the attack clip delivers the blow to the fight), so one component takes a table per piece kind.
// A source or clip that is missing (a character without a voice) is silently skipped.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

// What sets one piece kind's voice apart from another's.
struct VoiceTable {
    std::string deathEvent;  // the clip event that sounds the death cry
    bool deliversBlow;       // "attackstart" hands the blow on to the fight component
};

namespace Voices {
inline const VoiceTable King{"death", true};
inline const VoiceTable Knight{"death", true};
inline const VoiceTable Pawn{"death", true};
inline const VoiceTable Queen{"queendeath", true};
// The rook's attack clip has no "attackstart": its blow reaches the fight another way.
inline const VoiceTable Rook{"rookdead", false};
}  // namespace Voices

class CharacterVoice : public Platform::Component {
  public:
    Platform::Ref<Platform::AudioSource> voice;  // voice and footsteps; its clip is the death cry
    Platform::AudioClipPtr firstStepClip, secondStepClip;
    Platform::Ref<Platform::AudioSource> attackSource;  // its clip is the attack sound

    explicit CharacterVoice(const VoiceTable& table);

    const VoiceTable& Table() const { return table; }

    // Restarts the voice source's own clip from its beginning.
    void Death();
    // Lay a footstep clip once over whatever the voice plays, so quick steps overlap.
    void FirstStep();
    void SecondStep();
    // Restarts the attack source's own clip from its beginning.
    void Attack();
    // Delivers the blow: the fight component on the same object removes the victim.
    void AttackStart();

  private:
    VoiceTable table;
};

}  // namespace Assets::Project::Kestrix
