#pragma once
// A headless runtime with the content's scenes and stored settings in a folder of its own, plus
// helpers to find objects (shown or hidden) and to press buttons as a person would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"

namespace StylesTest {

class SceneTest : public ::testing::Test {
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

    // By name in the active scene, hidden objects included.
    static Platform::GameObject* FindAny(const std::string& name);

    std::unique_ptr<Platform::HeadlessBackend> backend;
    std::filesystem::path dataDir;
};

}  // namespace StylesTest
