// kestrix: the game. Opens the window (or runs headless) and starts a scene.
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/AssetShowcase.h"
#include "app/game/GameOptions.h"
#include "platform/backend/sdl/SdlRunner.h"

namespace {

// Drives the stand-in showcase until the scene runtime can start the real scenes.
class ShowcaseHost final : public Platform::Sdl::FrameHost {
  public:
    explicit ShowcaseHost(Platform::AudioMixer& mixer) : scene(mixer, 0, 1) {}
    void Frame(const Platform::Sdl::PointerFrame&, float dt) override { scene.Update(dt); }
    void BuildRenderList(Platform::RenderList& list, int width, int height) override {
        scene.Fill(list, width, height);
    }
    void DrawUi(Platform::Sdl::UiPainter& painter) override {
        const glm::vec2 screen = painter.ScreenSize();
        painter.Text({0, 12, screen.x, painter.MinTouchHeight()}, "Kestrix", 0.0f, {1, 1, 1, 1},
                     Platform::Sdl::UiAlign::Centre);
    }

  private:
    Game::AssetShowcase scene;
};

}  // namespace

int main(int argc, char** argv) {
    const auto startedAt = std::chrono::steady_clock::now();
    Game::GameOptions options;
    try {
        options = Game::ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "kestrix: %s\n%s", e.what(), Game::GameUsage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", Game::GameUsage());
        return 0;
    }
    Platform::Sdl::RunnerOptions run;
    run.startedAt = startedAt;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.gles = options.gles;
    run.screenshotPath = options.screenshot;
    run.frames = options.frames;
    run.stats = options.stats;
    return Platform::Sdl::RunWindowed(
        run, [](Platform::AudioMixer& mixer) { return std::make_unique<ShowcaseHost>(mixer); });
}
