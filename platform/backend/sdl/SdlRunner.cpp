#include "platform/backend/sdl/SdlRunner.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/ImGuiLayer.h"
#include "platform/backend/sdl/ImGuiPainter.h"
#include "platform/backend/sdl/PngWriter.h"
#include "platform/backend/sdl/SdlAudioMixer.h"
#include "platform/core/Application.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/sdl/web/BrowserPage.h"
#endif

namespace Platform::Sdl {
namespace {

using Clock = std::chrono::steady_clock;

// Where the loop's own notes go (start-up, first frame): the terminal's error stream on the
// desktop; in the browser the page's plain console, which keeps its errors for errors.
std::FILE* Notes() {
#ifdef __EMSCRIPTEN__
    return stdout;
#else
    return stderr;
#endif
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Where a frame's time went, in milliseconds; measured only when pass times are asked for.
struct PassTimes {
    double game = 0.0, shadow = 0.0, scene = 0.0, resolve = 0.0, ui = 0.0, swap = 0.0;

    void Accumulate(const PassTimes& t) {
        game += t.game;
        shadow += t.shadow;
        scene += t.scene;
        resolve += t.resolve;
        ui += t.ui;
        swap += t.swap;
    }
    void KeepMax(const PassTimes& t) {
        game = std::max(game, t.game);
        shadow = std::max(shadow, t.shadow);
        scene = std::max(scene, t.scene);
        resolve = std::max(resolve, t.resolve);
        ui = std::max(ui, t.ui);
        swap = std::max(swap, t.swap);
    }
};

// Per-second figures for --stats.
struct FrameStats {
    int frames = 0;
    double cpuMs = 0.0, cpuMaxMs = 0.0, frameMs = 0.0;
    int drawCalls = 0, uiDrawCalls = 0, uploads = 0, drawnFrames = 0;
    bool withPasses = false;
    PassTimes passSum, passMax;
    Clock::time_point since = Clock::now();

    void Add(double cpu, double frame, const RenderStats& render, int ui) {
        ++frames;
        cpuMs += cpu;
        cpuMaxMs = std::max(cpuMaxMs, cpu);
        frameMs += frame;
        drawCalls = render.drawCalls;
        uiDrawCalls = ui;
        uploads += render.uploads;
    }
    void AddPasses(const PassTimes& t) {
        withPasses = true;
        passSum.Accumulate(t);
        passMax.KeepMax(t);
    }
    void PrintPasses() const {
        if (!withPasses)
            return;
        const double n = frames;
        std::printf(
            "passes ms (mean/max): game %.2f/%.2f, shadow %.2f/%.2f, scene %.2f/%.2f, "
            "resolve %.2f/%.2f, ui %.2f/%.2f, swap %.2f/%.2f\n",
            passSum.game / n, passMax.game, passSum.shadow / n, passMax.shadow, passSum.scene / n,
            passMax.scene, passSum.resolve / n, passMax.resolve, passSum.ui / n, passMax.ui,
            passSum.swap / n, passMax.swap);
    }
    void PrintIfDue(const RenderStats& render, bool force) {
        const auto now = Clock::now();
        if (frames == 0 || (!force && now - since < std::chrono::seconds(1)))
            return;
        std::printf(
            "stats: %d frames, draw calls %d (shadow %d, scene %d, outline %d) + ui %d, "
            "%lld triangles, %d uploads, cpu %.2f ms/frame (max %.2f), frame %.2f ms\n",
            frames, drawCalls, render.shadowDrawCalls, render.sceneDrawCalls,
            render.outlineDrawCalls, uiDrawCalls, static_cast<long long>(render.triangles), uploads,
            cpuMs / frames, cpuMaxMs, frameMs / frames);
        PrintPasses();
        std::fflush(stdout);
        *this = FrameStats{};
    }
};

class Loop {
  public:
    Loop(const RunnerOptions& options, const HostFactory& makeHost, Clock::time_point start)
        : options(options), start(start) {
        // Each step of start-up is timed: the sum is the wait before the first picture.
        const auto t0 = Clock::now();
        window.emplace(options.window);
        const auto t1 = Clock::now();
        // Two samples smooth the piece edges nearly as well as four at 1280x720 and cost a
        // software renderer about a quarter less per frame.
        renderer.emplace(window->Flavor(), 2);
        ui.emplace(*window);
        painter.emplace(*ui);
        const auto t2 = Clock::now();
        // Off the first frame's path: the device opens on a thread of its own.
        mixer.emplace(SdlAudioMixer::Opening::InBackground);
        const auto t3 = Clock::now();
        host = makeHost(*mixer);
        const auto t4 = Clock::now();
        passTimes = options.stats && options.passTimes;
        renderer->SetPassTiming(passTimes);
        std::fprintf(Notes(), "window: %s, %d-sample multisampling, UI font %s %.0f pt\n",
                     FlavorName(window->Flavor()), renderer->Samples(),
                     ui->UsesDejaVu() ? "DejaVu Sans" : "ImGui default", ui->FontSize());
        std::fprintf(Notes(),
                     "start-up: before the window %.0f ms, window and context %.0f ms, renderer "
                     "and UI %.0f ms, sound %.0f ms, scene %.0f ms\n",
                     Milliseconds(t0 - start), Milliseconds(t1 - t0), Milliseconds(t2 - t1),
                     Milliseconds(t3 - t2), Milliseconds(t4 - t3));
    }

    // The blocking loop of the desktop.
    void StartTiming() { last = Clock::now(); }

    int Run() {
        StartTiming();
        while (Step()) {
        }
        return Finish();
    }

    // One frame; false once the loop is over (its exit code then comes from Finish).
    bool Step() {
        if (quit || host->WantsQuit())
            return false;
#ifdef __EMSCRIPTEN__
        if (TakeContextRestored())
            RebuildGraphics();
#endif
        const auto frameStart = Clock::now();
        PollEvents();
        // A screenshot run steps a fixed 60 Hz so the picture does not depend on the machine.
        float dt =
            options.screenshotPath.empty()
                ? static_cast<float>(std::chrono::duration<double>(frameStart - last).count())
                : 1.0f / 60.0f;
        dt = std::clamp(dt, 0.0f, 0.1f);
        last = frameStart;
        Application::SetInBackground(!Visible());
        if (!Visible()) {
            // Nothing on screen: keep the game going, draw nothing, sleep until an event. The
            // browser stops calling a hidden page's frames itself and must never be blocked.
            host->Frame(PointerFrame{}, dt);
#ifndef __EMSCRIPTEN__
            SDL_WaitEventTimeout(nullptr, 100);
#endif
            return true;
        }
        ui->BeginFrame();
        uiFrameOpen = true;
        painter->BeginFrame();
        host->Frame(Pointer(), dt);
        int dw = 0, dh = 0;
        window->DrawableSize(dw, dh);
        list.Clear();
        host->BuildRenderList(list, dw, dh);
        const auto gameEnd = Clock::now();
        renderer->Render(list, dw, dh, window->PixelScale());
        const auto renderEnd = Clock::now();
        host->DrawUi(*painter);
        painter->EndFrame();
        ui->EndFrame();
        uiFrameOpen = false;
        if (passTimes)
            renderer->Finish();
        ++frame;
        const auto cpuEnd = Clock::now();
        if (passTimes) {
            const RenderStats& r = renderer->Stats();
            pass = {Milliseconds(gameEnd - frameStart), r.shadowMs, r.sceneMs, r.resolveMs,
                    Milliseconds(cpuEnd - renderEnd),   0.0};
        }
        // The scene is loaded during the first frames; what counts is its first picture.
        if (firstFrame && !list.items.empty()) {
            firstFrame = false;
            std::fprintf(Notes(), "first frame of the scene drawn %.0f ms after start (frame %d)\n",
                         Milliseconds(cpuEnd - start), frame);
        }
        if (!options.screenshotPath.empty() && frame >= std::max(options.frames, 1)) {
            if (options.stats) {
                stats.Add(Milliseconds(cpuEnd - frameStart), Milliseconds(cpuEnd - frameStart),
                          renderer->Stats(), ui->LastDrawCalls());
                stats.PrintIfDue(renderer->Stats(), true);
            }
            exitCode = Screenshot(dw, dh);
            screenshotTaken = true;
            return false;
        }
        const auto swapStart = Clock::now();
        window->Swap();
        if (passTimes) {
            pass.swap = Milliseconds(Clock::now() - swapStart);
            stats.AddPasses(pass);
        }
        if (options.stats) {
            stats.Add(Milliseconds(cpuEnd - frameStart), Milliseconds(Clock::now() - frameStart),
                      renderer->Stats(), ui->LastDrawCalls());
            stats.PrintIfDue(renderer->Stats(), false);
        }
        return !(options.screenshotPath.empty() && options.frames > 0 && frame >= options.frames);
    }

    // After the last frame: the exit code.
    int Finish() {
        if (screenshotTaken)
            return exitCode;
        if (options.stats)
            stats.PrintIfDue(renderer->Stats(), true);
        return 0;
    }

    // After a frame that an exception cut short: its UI frame is closed, so the next one starts
    // clean.
    void Recover() {
        if (uiFrameOpen) {
            ui->EndFrame();
            uiFrameOpen = false;
        }
    }

  private:
    // Every GL object went with a lost context: the renderer and the UI are made anew on the
    // restored one (meshes and pictures upload again as they are drawn).
    void RebuildGraphics() {
        painter.reset();
        ui.reset();
        renderer->ForgetLostObjects();
        renderer.reset();
        renderer.emplace(window->Flavor(), 2);
        renderer->SetPassTiming(passTimes);
        ui.emplace(*window);
        painter.emplace(*ui);
        firstFrame = true;
        std::fprintf(Notes(), "window: the GL context came back; renderer and UI made anew\n");
    }

    bool Visible() const {
        return !minimised && !hidden;
    }

    void PollEvents() {
        pressedThisFrame = false;
        backThisFrame = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ui->ProcessEvent(event);
            switch (event.type) {
                case SDL_QUIT:
#ifndef __EMSCRIPTEN__
                    // A page is closed by the browser, never by the game.
                    quit = true;
#endif
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    hidden = true;
                    mixer->SetPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    hidden = false;
                    mixer->SetPaused(false);
                    break;
                case SDL_WINDOWEVENT:
                    WindowEvent(event.window.event);
                    break;
                // Touches arrive as mouse events too (SDL synthesises them), so one path serves
                // both.
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        pressedThisFrame = true;
                        held = true;
                        pointer = {static_cast<float>(event.button.x),
                                   static_cast<float>(event.button.y)};
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        held = false;
                    break;
                case SDL_MOUSEMOTION:
                    pointer = {static_cast<float>(event.motion.x),
                               static_cast<float>(event.motion.y)};
                    break;
                case SDL_KEYDOWN:
                    // A held key repeats; going back once per press is what a person means.
                    if (event.key.repeat == 0 &&
                        (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                         event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                         event.key.keysym.sym == SDLK_AC_BACK))
                        backThisFrame = true;
                    break;
                default:
                    break;
            }
        }
    }

    void WindowEvent(Uint8 kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                hidden = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised = false;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                hidden = false;
                break;
            default:
                break;
        }
    }

    PointerFrame Pointer() const {
        PointerFrame p;
        p.position = pointer;
        int w = 0, h = 0;
        window->PointSize(w, h);
        p.screenSize = {static_cast<float>(w), static_cast<float>(h)};
        // A press over a UI control belongs to the control alone.
        const bool overUi = ui->PointerOverUi();
        p.pressed = pressedThisFrame && !overUi;
        p.down = held && !overUi;
        p.back = backThisFrame;
        return p;
    }

    int Screenshot(int width, int height) {
        std::vector<std::uint8_t> rgba;
        if (!renderer->ReadWindowPixels(width, height, rgba) ||
            !WritePng(options.screenshotPath, width, height, rgba)) {
            std::fprintf(stderr, "screenshot: could not write %s\n",
                         options.screenshotPath.c_str());
            return 1;
        }
        std::fprintf(stderr, "screenshot: %s (%dx%d) after %d frames\n",
                     options.screenshotPath.c_str(), width, height, frame);
        return 0;
    }

    // A copy: in the browser the loop outlives the call that made it.
    const RunnerOptions options;
    // Made in order in the constructor, destroyed in reverse: the scene before the sound and the
    // GL objects before their context.
    std::optional<SdlWindow> window;
    std::optional<GlRenderer> renderer;
    std::optional<ImGuiLayer> ui;
    std::optional<ImGuiPainter> painter;
    std::optional<SdlAudioMixer> mixer;
    std::unique_ptr<FrameHost> host;
    Clock::time_point start;
    RenderList list;
    FrameStats stats;
    PassTimes pass;
    bool passTimes = false;
    int frame = 0;
    bool quit = false, minimised = false, hidden = false;
    bool pressedThisFrame = false, held = false;
    bool backThisFrame = false;
    glm::vec2 pointer{0.0f};
    Clock::time_point last = Clock::now();
    bool firstFrame = true;
    bool uiFrameOpen = false;
    bool screenshotTaken = false;
    int exitCode = 0;
};

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {

// The browser owns the loop: it calls one frame per display refresh, and the page must return to
// it between frames, so the loop lives on the heap until the game quits.
std::unique_ptr<Loop> browserLoop;

// The frame loop's exception barrier: what escapes a frame is logged and the next frame goes on,
// so the page never stops on one frame.
void BrowserFrame() {
    bool more = true;
    try {
        more = browserLoop->Step();
    } catch (const std::exception& e) {
        Log::Error(std::string("frame failed: ") + e.what());
        browserLoop->Recover();
    } catch (...) {
        Log::Error("frame failed with an unknown error");
        browserLoop->Recover();
    }
    if (!more) {
        emscripten_cancel_main_loop();
        browserLoop->Finish();
        browserLoop.reset();
        ShowStopped("The game has stopped.");
    }
}

}  // namespace

int RunWindowed(const RunnerOptions& options, const HostFactory& makeHost) {
    try {
        browserLoop = std::make_unique<Loop>(options, makeHost, options.startedAt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window: %s\n", e.what());
        ShowStopped(std::string("The game could not start: ") + e.what());
        return 1;
    }
    browserLoop->StartTiming();
    // Frames at the display's pace; this call does not come back (the page keeps running).
    emscripten_set_main_loop(BrowserFrame, 0, 1);
    return 0;
}
#else
int RunWindowed(const RunnerOptions& options, const HostFactory& makeHost) {
    try {
        Loop loop(options, makeHost, options.startedAt);
        return loop.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window: %s\n", e.what());
        return 1;
    }
}
#endif

}  // namespace Platform::Sdl
