#pragma once
// Tiny helpers the character content may carry: `aa` keeps its object lying flat (world rotation
// 90, 0, 0) whatever its parent does, `aa1` doubles the size of another object when it starts,
// and `aroowrotation` only marks an object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class aa : public Platform::Component {
  public:
    void Update() override;
};

class aa1 : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> aa;

    void Start() override;
};

class aroowrotation : public Platform::Component {};
