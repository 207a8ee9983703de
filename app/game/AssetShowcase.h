#pragma once
// A stand-in showcase drawn straight into a render list from the generated content: a board, the
// 32 pieces of one style in the start position, two characters on the empty ranks looping their
// walk and attack, and a music track. Started when the scene runtime offers no scene to load.
#include <future>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Skeleton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/RenderList.h"

namespace Content {
struct CharacterAsset;
}

namespace Game {

class AssetShowcase {
  public:
    AssetShowcase(Platform::AudioMixer& mixer, int style, int boardNo);
    void Update(float deltaSeconds);
    void Fill(Platform::RenderList& list, int width, int height) const;

  private:
    struct Placed {
        Platform::MeshPtr mesh;
        Platform::MaterialPtr material;
        glm::mat4 model{1.0f};
    };
    struct Actor {
        const Content::CharacterAsset* asset = nullptr;
        Platform::AnimationClipPtr clip;
        glm::mat4 model{1.0f};
        Platform::Pose pose;
    };

    Platform::AudioMixer& mixer;
    std::vector<Placed> placed;
    std::vector<Actor> actors;
    std::future<Platform::AudioClipPtr> music;
    float time = 0.0f;
};

}  // namespace Game
