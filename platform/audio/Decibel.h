#pragma once

#include <cmath>

namespace platform {

// Mixer levels below this are silence, not merely quiet.
inline constexpr float kSilentDecibels = -80.0f;

inline float DecibelsToGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace platform
