// kestrix: the game. Opens the window (or runs headless) and starts a scene: the one named by
// --scene, else "Showcase" until the main menu exists.
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/GameOptions.h"
#include "app/game/StandInShowcase.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#ifdef KESTRIX_HAS_WINDOW
#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/SdlRunner.h"
#endif

namespace {

constexpr const char* kStartScene = "Showcase";

// Registers every scene and asks for the first one (loaded at the end of the first frame).
// Throws std::invalid_argument for a scene nobody registered.
void StartScenes(const std::string& scene) {
    Game::RegisterStandInShowcase();
    Platform::SceneManager::LoadScene(scene.empty() ? kStartScene : scene);
}

int RunHeadless(const Game::GameOptions& options) {
    Platform::HeadlessBackend::Options backendOptions;
    backendOptions.screenWidth = options.width;
    backendOptions.screenHeight = options.height;
    backendOptions.buildRenderList = true;
    Platform::HeadlessBackend backend(backendOptions);
    backend.GetRuntime().GetClock().SetTimeScale(options.timeScale);
    StartScenes(options.scene);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!Platform::Application::QuitRequested() &&
           (options.frames == 0 || frames < options.frames)) {
        backend.RunFrame();
        ++frames;
    }
    if (options.stats) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::printf("stats: %d headless frames, cpu %.3f ms/frame, %zu draw items\n", frames,
                    frames > 0 ? ms / frames : 0.0, backend.LastRenderList().items.size());
    }
    return 0;
}

#ifdef KESTRIX_HAS_WINDOW
int RunWindow(const Game::GameOptions& options, std::chrono::steady_clock::time_point startedAt) {
    Platform::Sdl::RunnerOptions run;
    run.startedAt = startedAt;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.gles = options.gles;
    run.screenshotPath = options.screenshot;
    run.frames = options.frames;
    run.stats = options.stats;
    return Platform::Sdl::RunWindowed(run, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<Platform::Sdl::RuntimeHost>(
            mixer, options.width, options.height, options.timeScale,
            [&](Platform::Runtime&) { StartScenes(options.scene); });
    });
}
#endif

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
    if (!options.dataDir.empty())
        Platform::Application::SetDataDir(options.dataDir);
    Platform::Log::SetEchoToStderr(true);
    Platform::Log::OpenFile(Platform::Application::DataDir() + "/kestrix.log");
    if (options.scene.empty() || options.scene == kStartScene)
        Game::WarmShowcaseAssets();
    try {
#ifdef KESTRIX_HAS_WINDOW
        if (!options.headless)
            return RunWindow(options, startedAt);
#else
        if (!options.headless)
            Platform::Log::Write("kestrix: built without a window; running headless");
#endif
        return RunHeadless(options);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "kestrix: %s\n", e.what());
        return 2;
    }
}
