#pragma once
// The headless backend: no window and no sound device; frames of a fixed real time (1/60 s by
// default) that the time scale stretches into game time. Deterministic, for tests, CI and
// `kestrix --headless`.
#include <functional>

#include "platform/audio/HeadlessAudioMixer.h"
#include "platform/render/RenderList.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

class HeadlessBackend {
  public:
    struct Options {
        float frameTime = 1.0f / 60.0f;
        int screenWidth = 1280;
        int screenHeight = 720;
        std::size_t workerThreads = 2;
        bool buildRenderList = false;  // also build the render list each frame, as a window would
    };

    HeadlessBackend();
    explicit HeadlessBackend(const Options& options);

    Runtime& GetRuntime() { return runtime; }
    HeadlessAudioMixer& Mixer();
    const RenderList& LastRenderList() const { return renderList; }
    float FrameTime() const { return options.frameTime; }
    void SetFrameTime(float seconds) { options.frameTime = seconds; }

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until at least `gameSeconds` of game time have passed.
    void RunFor(double gameSeconds);
    // Runs frames until the predicate holds (checked before each frame), at most `maxFrames`;
    // true if it came to hold.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 100000);
    // Injects a tap at a screen point for the next frame.
    void Tap(glm::vec2 screenPoint) { runtime.GetInput().InjectPress(screenPoint); }

  private:
    Options options;
    Runtime runtime;
    RenderList renderList;
};

}  // namespace Platform
