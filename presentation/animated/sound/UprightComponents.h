#pragma once
// Tiny helpers the character content may carry (the scenes' `aa`, `aa1` and `aroowrotation`):
// LieFlat keeps its object lying flat (world rotation 90, 0, 0) whatever its parent does,
// DoubleSizeOnStart doubles the size of another object when it starts, and MarkerComponent only
// marks an object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

class LieFlat : public Platform::Component {
  public:
    void Update() override;
};

class DoubleSizeOnStart : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> target;

    void Start() override;
};

class MarkerComponent : public Platform::Component {};

}  // namespace Assets::Project::Kestrix
