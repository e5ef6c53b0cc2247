// A small random number generator whose output is fixed by its seed on every compiler and library, so
// `levelgen generate` makes the same packs byte for byte everywhere (the standard distributions are not
// specified that tightly).
#pragma once

#include <cstdint>

namespace tonepath::levelgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A whole number from 0 to bound - 1; bound must be positive.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

  // A whole number from low to high inclusive.
  int Between(int low, int high) { return low + Below(high - low + 1); }

  // True with the given chance in percent.
  bool Chance(int percent) { return Below(100) < percent; }

  // Mixes several numbers into one seed, so each candidate level gets its own independent stream.
  static std::uint64_t Mix(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    Rng rng(a ^ (b * 0xD1B54A32D192ED03ull) ^ (c * 0xABC98388FB8FAC03ull));
    rng.Next();
    return rng.Next();
  }

 private:
  std::uint64_t state_;
};

}  // namespace tonepath::levelgen
