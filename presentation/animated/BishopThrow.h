#pragma once
// The bishop's throw and its voice: `BishopThrow` sits on the bishop's characters. Its attack clip
// event "throww" calls Throw(), which launches a projectile (BishopProjectile) from the throw
// point; the projectile flies into the marked victim and kills it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class BishopThrow : public Platform::Component {
  public:
    std::shared_ptr<Platform::GameObject> projectileTemplate;  // the projectile template
    Platform::Ref<Platform::GameObject> throwPoint;            // where the projectile starts
    Platform::Ref<Platform::AudioSource> voice;
    Platform::AudioClipPtr deathClip, firstStepClip, secondStepClip;

    void Throw();
    void PlayDeathSound();
    void PlayFirstStep();
    void PlaySecondStep();

    void Awake() override;
};

// The projectile: turns and flies towards the victim taken from the scene's relay when it is
// created; touching the victim starts its death and removes it 1 second later.
class BishopProjectile : public Platform::Component {
  public:
    Platform::Ref<Pieces::PieceWrapper> victimWrapper;  // the victim's position
    Platform::Ref<Platform::GameObject> victimObject;   // the victim's object

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

  private:
    bool struck = false;
};

}  // namespace Assets::Project::Kestrix
