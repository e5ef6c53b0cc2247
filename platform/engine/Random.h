#pragma once
// The engine's random numbers: one generator for the whole game, seeded from the clock at start-up and
// seedable for tests.

#include <cstdint>

namespace platform {

class Random {
 public:
  // A float in the closed range [min, max].
  static float Range(float min, float max);
  // An integer in the half-open range [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [0, 1].
  static float value() { return Range(0.0f, 1.0f); }
  static void InitState(std::uint32_t seed);
};

}  // namespace platform
