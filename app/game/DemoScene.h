#pragma once
// A stand-in scene drawn straight into a render list: a board with all 32 pieces as simple turned
// shapes under an orbiting camera. Started when the scene runtime offers no scene to load.
#include <memory>

#include "platform/render/RenderList.h"

namespace Game {

class DemoScene {
  public:
    DemoScene();
    void Update(float deltaSeconds) { time += deltaSeconds; }
    void Fill(Platform::RenderList& list, int width, int height) const;

  private:
    std::shared_ptr<Platform::Mesh> lightSquares, darkSquares, frame;
    std::shared_ptr<Platform::Mesh> pieces[6];
    Platform::Material light, dark, wood, white, black;
    float time = 0.0f;
};

}  // namespace Game
