// kestrix: the game. Opens the window (or runs headless) and starts a scene: the one named by
// --scene, else "Showcase". Started without any argument it plays the default game (a person as
// White against the computer in "PvsP") until the main menu exists.
#include <chrono>
#include <clocale>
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
#include "presentation/automation/DefaultMatch.h"
#include "presentation/automation/ScriptedRun.h"
#ifdef KESTRIX_HAS_WINDOW
#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/SdlRunner.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/game/web/BrowserHooks.h"
#endif

namespace {

constexpr const char* kStartScene = "Showcase";

namespace Kestrix = Assets::Project::Kestrix;

Kestrix::ScriptedRunOptions RunOptionsOf(const Game::GameOptions& options) {
    Kestrix::ScriptedRunOptions run;
    run.settings = options.settings;
    run.defaultMatch = options.noArguments;
    run.inputScript = options.inputScript;
    run.movesOut = options.movesOut;
    run.uiDump = options.uiDump;
    run.exitOnEnd = options.exitOnEnd;
    run.maxSeconds = options.maxSeconds;
    return run;
}

std::string StartSceneOf(const Game::GameOptions& options) {
    if (!options.scene.empty())
        return options.scene;
    return options.noArguments ? Kestrix::kDefaultMatchScene : kStartScene;
}

// Registers every scene, sets up the scripted run and asks for the first scene (loaded at the end
// of the first frame). Throws std::invalid_argument for a scene nobody registered.
std::unique_ptr<Kestrix::ScriptedRun> StartScenes(const Game::GameOptions& options) {
    Content::RegisterScenes();
    auto run = std::make_unique<Kestrix::ScriptedRun>(RunOptionsOf(options));
    Platform::SceneManager::LoadScene(StartSceneOf(options));
    return run;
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
    const auto run = StartScenes(options);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!Platform::Application::QuitRequested() &&
           (options.frames == 0 || frames < options.frames)) {
        backend.RunFrame();
        ++frames;
    }
    run->Finish();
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
// The window's runtime host, finishing the scripted run while its runtime still lives.
class GameHost : public Platform::Sdl::FrameHost {
  public:
    GameHost(Platform::AudioMixer& mixer, const Game::GameOptions& options)
        : host(std::make_unique<Platform::Sdl::RuntimeHost>(
              mixer, options.width, options.height, options.timeScale,
              [this, &options](Platform::Runtime&) { run = StartScenes(options); })) {}
    ~GameHost() override {
        if (run)
            run->Finish();
        host.reset();
    }
    void Frame(const Platform::Sdl::PointerFrame& pointer, float deltaSeconds) override {
        host->Frame(pointer, deltaSeconds);
    }
    void BuildRenderList(Platform::RenderList& list, int width, int height) override {
        host->BuildRenderList(list, width, height);
    }
    void DrawUi(Platform::Sdl::UiPainter& painter) override { host->DrawUi(painter); }
    bool WantsQuit() const override { return host->WantsQuit(); }

  private:
    std::unique_ptr<Kestrix::ScriptedRun> run;  // before the host: made by its set-up
    std::unique_ptr<Platform::Sdl::RuntimeHost> host;
};

int RunWindow(const Game::GameOptions& options, std::chrono::steady_clock::time_point startedAt) {
    Platform::Sdl::RunnerOptions run;
    run.startedAt = startedAt;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.gles = options.gles;
    run.screenshotPath = options.screenshot;
    run.frames = options.frames;
    run.stats = options.stats;
    run.passTimes = options.statsPasses;
    return Platform::Sdl::RunWindowed(run, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<GameHost>(mixer, options);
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
#ifdef __EMSCRIPTEN__
    Game::PrepareBrowserPage(options);
#endif
    // The computer's search report shows seconds with the user's decimal separator. Options are
    // read before, in the C locale, so "--time-scale 0.5" means the same everywhere.
    std::setlocale(LC_NUMERIC, "");
    if (!options.dataDir.empty())
        Platform::Application::SetDataDir(options.dataDir);
    Platform::Log::SetEchoToStderr(true);
#ifndef __EMSCRIPTEN__
    // In the browser the log is the page's console: the data folder, copied to the browser's
    // storage, keeps only what the player keeps.
    Platform::Log::OpenFile(Platform::Application::DataDir() + "/kestrix.log");
#endif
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
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "kestrix: %s\n", e.what());
        return 1;
    }
}
