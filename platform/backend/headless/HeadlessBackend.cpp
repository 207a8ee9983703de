/*
 * Drives a runtime one frame at a time with a fixed frame time and no window. RunFrames, RunFor
 * and RunUntil all go through RunFrame and check for a quit request before each frame.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/core/Application.h"

namespace Platform {

namespace {
Runtime::Options RuntimeOptions(const HeadlessBackend::Options& o) {
    Runtime::Options r;
    r.workerThreads = o.workerThreads;
    r.screenWidth = o.screenWidth;
    r.screenHeight = o.screenHeight;
    return r;
}
}  // namespace

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(const Options& o) : options(o), runtime(RuntimeOptions(o)) {
    renderList.items.reserve(256);
}

// The cast is unchecked, so the runtime's mixer must be a HeadlessAudioMixer.
HeadlessAudioMixer& HeadlessBackend::Mixer() {
    return static_cast<HeadlessAudioMixer&>(runtime.Mixer());
}

void HeadlessBackend::RunFrame() {
    runtime.RunFrame(options.frameTime);
    if (options.buildRenderList)
        runtime.BuildRenderList(renderList, options.screenWidth, options.screenHeight);
}

void HeadlessBackend::RunFrames(int count) {
    for (int i = 0; i < count && !Application::QuitRequested(); ++i)
        RunFrame();
}

void HeadlessBackend::RunFor(double gameSeconds) {
    // The small tolerance absorbs rounding: frame times that add up to a hair under the goal would
    // otherwise cost an extra frame.
    const double end = runtime.GetClock().GameTime() + gameSeconds - 1e-9;
    // A zero time scale would never get there; a frame budget keeps the call finite.
    for (int guard = 0; runtime.GetClock().GameTime() < end && guard < 10000000; ++guard) {
        if (Application::QuitRequested())
            break;
        RunFrame();
        if (runtime.GetClock().TimeScale() <= 0.0f)
            break;
    }
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        if (Application::QuitRequested())
            return false;
        RunFrame();
    }
    // Checked once more after the last frame, so a condition met by frame maxFrames still counts.
    return predicate();
}

}  // namespace Platform
