// kestrix: the game. Opens the window (or runs headless) and starts a scene: the one named by
// --scene, else "Showcase" until the main menu exists.
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/game/GameOptions.h"
#include "content/Assets.h"
#include "content/scenes/Scenes.h"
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
    Content::RegisterScenes();
    Platform::SceneManager::LoadScene(scene.empty() ? kStartScene : scene);
}

// Makes the default board, pieces and characters on a worker thread while the window and its
// context are being created, so the first scene finds them in the cache.
void WarmDefaultContent() {
    std::thread([] {
        Content::Assets& assets = Content::Assets::Shared();
        assets.Board(1);
        for (const Content::PieceKind kind : Content::kAllPieceKinds) {
            assets.PieceMesh(Content::kDefaultPieceStyle, kind);
            for (const Content::Side side : {Content::Side::White, Content::Side::Black})
                assets.Character(kind, side);
        }
    }).detach();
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
    [[maybe_unused]] const auto startedAt = std::chrono::steady_clock::now();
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
    if (!options.headless)
        WarmDefaultContent();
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
