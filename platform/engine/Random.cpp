/*
 * Draws floats and integers from one shared Mersenne Twister, so both kinds advance the same
 * sequence and InitState restarts it for both.
 */
#include "platform/engine/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

// Built at first use, which is when the clock is read.
std::mt19937& Generator() {
  static std::mt19937 generator(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

float Random::Range(float min, float max) {
  // The generator's full 32-bit range mapped onto [0, 1], so both ends can come out.
  const double unit = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit);
}

int Random::Range(int min, int maxExclusive) {
  // An empty range returns without advancing the generator. Otherwise maxExclusive - 1 is at least
  // min, as the inclusive distribution requires: (0, 3) draws 0, 1 or 2.
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
  return distribution(Generator());
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace platform
