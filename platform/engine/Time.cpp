/*
 * Holds the writers of the engine's clocks: BeginFrame advances both the scaled and the unscaled
 * clock, while fixedTime_ is only reset here.
 */
#include "platform/engine/Time.h"

namespace platform {

void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0.0f) fixedDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

void Time::Reset() {
  deltaTime_ = 0.0f;
  unscaledDeltaTime_ = 0.0f;
  fixedDeltaTime_ = kDefaultFixedDeltaTime;
  timeScale_ = 1.0f;
  time_ = 0.0;
  unscaledTime_ = 0.0;
  fixedTime_ = 0.0;
  frameCount_ = 0;
}

void Time::BeginFrame(float realDeltaSeconds) {
  // A negative frame time counts as 0, so the clocks never run backwards. With scale 0.5, a 0.02 s
  // frame adds 0.01 to time_ and 0.02 to unscaledTime_.
  const float real = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
  ++frameCount_;
  unscaledDeltaTime_ = real;
  deltaTime_ = real * timeScale_;
  unscaledTime_ += static_cast<double>(real);
  time_ += static_cast<double>(deltaTime_);
}

}  // namespace platform
