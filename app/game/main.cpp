// kestrix: the game. Opens the window (or runs headless) and starts a scene: the one named by
// --scene, else the main menu.
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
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
#include "platform/tasks/ThreadPool.h"
#include "presentation/automation/ScriptedRun.h"
#ifdef KESTRIX_HAS_WINDOW
#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/SdlRunner.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/game/web/BrowserHooks.h"
#endif

namespace {

constexpr const char* kStartScene = "MainMenu";

namespace Kestrix = Assets::Project::Kestrix;

Kestrix::ScriptedRunOptions RunOptionsOf(const Game::GameOptions& options) {
    Kestrix::ScriptedRunOptions run;
    run.settings = options.settings;
    run.inputScript = options.inputScript;
    run.movesOut = options.movesOut;
    run.moveTimes = options.moveTimes;
    run.uiDump = options.uiDump;
    run.exitOnEnd = options.exitOnEnd;
    run.maxSeconds = options.maxSeconds;
    return run;
}

std::string StartSceneOf(const Game::GameOptions& options) {
    return options.scene.empty() ? kStartScene : options.scene;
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

// Headless game time does not run ahead of the background work: each frame starts once the
// workers are done (a search, content being made), so a scripted run plays the same moves at the
// same game times on a fast machine, a slow one and a busy one. The wait ends early at `runEnds`
// (false then): a search that outlasts the run is told to stop as the run ends.
bool WaitForWorkers(Platform::Runtime& runtime,
                    std::optional<std::chrono::steady_clock::time_point> runEnds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (runtime.Pool().Busy() != 0 && std::chrono::steady_clock::now() < giveUp) {
        if (runEnds && std::chrono::steady_clock::now() >= *runEnds)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// Headless, --max-seconds also bounds the real time of the run: game time stands still while the
// computer thinks, so a deep search would otherwise keep the run going for as long as it takes.
// Headless frames run far faster than real time, so the game-time bound comes first unless a
// search holds the run up. At a time scale below 1 game seconds take longer than real ones.
std::optional<std::chrono::steady_clock::time_point> RealEndOf(
    const Game::GameOptions& options, std::chrono::steady_clock::time_point start) {
    if (options.maxSeconds <= 0.0f)
        return std::nullopt;
    const double seconds = options.maxSeconds / std::min(1.0f, options.timeScale);
    return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
}

int RunHeadless(const Game::GameOptions& options) {
    Platform::HeadlessBackend::Options backendOptions;
    backendOptions.screenWidth = options.width;
    backendOptions.screenHeight = options.height;
    backendOptions.buildRenderList = true;
    Platform::HeadlessBackend backend(backendOptions);
    backend.GetRuntime().GetClock().SetTimeScale(options.timeScale);
    const auto runEnds = RealEndOf(options, std::chrono::steady_clock::now());
    const auto run = StartScenes(options);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!Platform::Application::QuitRequested() &&
           (options.frames == 0 || frames < options.frames)) {
        backend.RunFrame();
        ++frames;
        // The last frame waits for nothing: a search still running is stopped as the run ends.
        if (Platform::Application::QuitRequested() || frames == options.frames)
            break;
        const bool overInRealTime = runEnds && std::chrono::steady_clock::now() >= *runEnds;
        if (overInRealTime || !WaitForWorkers(backend.GetRuntime(), runEnds)) {
            Platform::Log::Write(
                "The run's --max-seconds are over in real time; a search still "
                "running is stopped");
            Platform::Application::Quit();
        }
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
// The window's runtime host, finishing the scripted run while its runtime still lives. A record
// that could not be written is kept in `finishError` for main to report.
class GameHost : public Platform::Sdl::FrameHost {
  public:
    GameHost(Platform::AudioMixer& mixer, const Game::GameOptions& options,
             std::string& finishError)
        : finishError(finishError),
          host(std::make_unique<Platform::Sdl::RuntimeHost>(
              mixer, options.width, options.height, options.timeScale,
              [this, &options](Platform::Runtime&) { run = StartScenes(options); })) {}
    ~GameHost() override {
        try {
            if (run)
                run->Finish();
        } catch (const std::exception& e) {
            finishError = e.what();
        }
        host.reset();
    }
    void Frame(const Platform::Sdl::PointerFrame& pointer, float deltaSeconds) override {
        host->Frame(pointer, deltaSeconds);
    }
    void BuildRenderList(Platform::RenderList& list, int width, int height) override {
        host->BuildRenderList(list, width, height);
    }
    void DrawUi(Platform::Sdl::UiPainter& painter) override { host->DrawUi(painter); }
    bool WantsQuit() const override {
#ifdef __EMSCRIPTEN__
        // A page has nothing to quit to: "Quit game" opens the main menu again, and so does
        // "Reset all & quit", whose stored settings are wiped by then.
        if (host->WantsQuit()) {
            Platform::Application::ResetQuit();
            Platform::Log::Write("kestrix: quit in the browser; back to the main menu");
            Platform::SceneManager::LoadScene(kStartScene);
        }
        return false;
#else
        return host->WantsQuit();
#endif
    }

  private:
    std::string& finishError;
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
    std::string finishError;
    const int code = Platform::Sdl::RunWindowed(run, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<GameHost>(mixer, options, finishError);
    });
    if (!finishError.empty())
        throw std::runtime_error(finishError);
    return code;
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
#ifdef __EMSCRIPTEN__
    // In the browser the log is the page's console, every line of it: the data folder, copied to
    // the browser's storage, keeps only what the player keeps.
    Platform::Log::SetStderrEcho(Platform::Log::Echo::All);
#else
    Platform::Log::SetStderrEcho(options.verbose ? Platform::Log::Echo::All
                                                 : Platform::Log::Echo::WarningsAndErrors);
    const std::string logPath = Platform::Application::DataDir() + "/kestrix.log";
    if (!Platform::Log::OpenFile(logPath))
        std::fprintf(stderr, "kestrix: cannot open the log file %s; warnings and errors go here\n",
                     logPath.c_str());
#endif
    if (!options.headless)
        WarmDefaultContent();
    try {
#ifdef KESTRIX_HAS_WINDOW
        if (!options.headless)
            return RunWindow(options, startedAt);
#else
        if (!options.headless)
            Platform::Log::Warning("kestrix: built without a window; running headless");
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
