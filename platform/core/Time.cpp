#include "platform/core/Time.h"

#include <cmath>

#include "platform/runtime/Runtime.h"

namespace Platform {

int Clock::BeginFrame(float realDelta) {
    unscaledDeltaTime = realDelta < 0.0f ? 0.0f : realDelta;
    deltaTime = unscaledDeltaTime * timeScale;
    realTime += unscaledDeltaTime;
    gameTime += deltaTime;
    ++frameCount;
    // Physics steps are due for every whole 0.02 s of game time reached; the small tolerance keeps
    // frames of exactly 0.02 s (or sums of them) from losing a step to rounding.
    const auto due = static_cast<std::int64_t>(std::floor(gameTime / kFixedDeltaTime + 1e-7));
    const std::int64_t steps = due - fixedSteps;
    return steps > 0 ? static_cast<int>(steps) : 0;
}

float Time::DeltaTime() {
    return Runtime::Current().GetClock().DeltaTime();
}
double Time::GameTime() {
    return Runtime::Current().GetClock().GameTime();
}
float Time::TimeScale() {
    return Runtime::Current().GetClock().TimeScale();
}
void Time::SetTimeScale(float scale) {
    Runtime::Current().GetClock().SetTimeScale(scale);
}
float Time::UnscaledDeltaTime() {
    return Runtime::Current().GetClock().UnscaledDeltaTime();
}
std::int64_t Time::FrameCount() {
    return Runtime::Current().GetClock().FrameCount();
}

}  // namespace Platform
