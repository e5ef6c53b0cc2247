#pragma once
// The engine's clocks, as of the current frame. `Engine::Step` advances them; everything else reads.
// `deltaTime` is the real frame time scaled by `timeScale` (the level clock uses it), `unscaledDeltaTime`
// the real frame time itself. `time` and `realtimeSinceStartup` sum those over all frames, so tests that
// step the engine with chosen times see exact, repeatable clocks. `fixedTime` is the clock of the fixed
// step, which runs zero or more times per frame in steps of `fixedDeltaTime`.

#include <cstdint>

namespace platform {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static void SetFixedDeltaTime(float seconds);
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale);
  static float time() { return static_cast<float>(time_); }
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static std::int64_t frameCount() { return frameCount_; }

  // Seconds of double precision, for timers that must not lose resolution over long runs.
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }

  static constexpr float kDefaultFixedDeltaTime = 1.0f / 30.0f;
  // A frame longer than this runs the fixed step only this long's worth of times, so one stall does not
  // make the next frame run hundreds of fixed steps.
  static constexpr float kMaximumFixedCatchUp = 1.0f / 3.0f;

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame(float realDeltaSeconds);

  static inline float deltaTime_ = 0.0f;
  static inline float unscaledDeltaTime_ = 0.0f;
  static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  static inline float timeScale_ = 1.0f;
  static inline double time_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline double fixedTime_ = 0.0;
  static inline std::int64_t frameCount_ = 0;
};

}  // namespace platform
