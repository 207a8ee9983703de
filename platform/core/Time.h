#pragma once
// Game time. Frames advance it by the real frame time times the time scale; physics steps cut it
// into fixed steps of 0.02 s. `Time` reads the clock of the current runtime.
#include <cstdint>

namespace Platform {

class Clock {
  public:
    static constexpr double kFixedDeltaTime = 0.02;

    double GameTime() const { return gameTime; }
    float DeltaTime() const {
        return inFixedStep ? static_cast<float>(kFixedDeltaTime) : deltaTime;
    }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double RealTime() const { return realTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    std::int64_t FrameCount() const { return frameCount; }
    std::int64_t FixedStepCount() const { return fixedSteps; }
    bool InFixedStep() const { return inFixedStep; }
    double FixedTime() const { return static_cast<double>(fixedSteps) * kFixedDeltaTime; }

    // Starts a frame of `realDelta` seconds; returns how many physics steps it needs.
    int BeginFrame(float realDelta);
    void BeginFixedStep() { inFixedStep = true; }
    void EndFixedStep() {
        inFixedStep = false;
        ++fixedSteps;
    }

  private:
    double gameTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedSteps = 0;
    bool inFixedStep = false;
};

struct Time {
    static float DeltaTime();  // the frame's game time; inside a physics step the fixed step
    static float FixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
    static double GameTime();  // game seconds since start
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float UnscaledDeltaTime();
    static std::int64_t FrameCount();
};

}  // namespace Platform
