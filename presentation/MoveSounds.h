#pragma once
// The plain game's sounds: a move, a capture, a castling, a check and the end of the game, each
// played once when it happens.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "presentation/record/GameReplay.h"

namespace Assets::Project::Kestrix {

class MatchController;

class MoveSounds : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;
    Platform::Ref<Platform::AudioSource> source;
    Platform::AudioClipPtr move, capture, castle, check, end;

    void Start() override;
    void Update() override;

  private:
    void Play(const Platform::AudioClipPtr& clip);

    GameReplay replay;  // the game on a board of its own, to tell a check
    bool endPlayed = false;
};

}  // namespace Assets::Project::Kestrix
