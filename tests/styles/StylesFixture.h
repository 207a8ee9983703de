#pragma once
// The shared headless scene with a fixed random state, plus helpers to load a scene and to press
// buttons as a person would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeadlessScene.h"
#include "platform/core/GameObject.h"

namespace StylesTest {

class SceneTest : public TestSupport::HeadlessScene {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene by name and runs a few frames.
    void Load(const std::string& scene);
    // Clicks the visible button on the object `name` and runs a frame; fails the test when
    // there is none.
    void Press(const std::string& name);
    // A tap at a screen point, then a few frames.
    void TapAt(glm::vec2 point, int framesAfter = 4);
};

}  // namespace StylesTest
