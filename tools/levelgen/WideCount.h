// An unsigned whole number wide enough for every count of coverings of a board of up to 12 x 12 cells.
//
// The frontier counter makes at most two choices per cell, so no board of 144 cells has more than
// 2^144 coverings; five 32-bit limbs hold 2^160. Only what counting needs: adding, comparing, printing.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace tonepath::levelgen {

class WideCount {
 public:
  WideCount() = default;
  explicit WideCount(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  }

  WideCount& operator+=(const WideCount& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      carry += static_cast<std::uint64_t>(limbs_[i]) + other.limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    return *this;
  }

  friend bool operator==(const WideCount&, const WideCount&) = default;

  bool IsZero() const { return std::all_of(limbs_.begin(), limbs_.end(), [](std::uint32_t limb) { return limb == 0; }); }

  // The value when it fits 64 bits, else the largest 64-bit value.
  std::uint64_t Clamped() const {
    if (std::any_of(limbs_.begin() + 2, limbs_.end(), [](std::uint32_t limb) { return limb != 0; })) return UINT64_MAX;
    return (static_cast<std::uint64_t>(limbs_[1]) << 32) | limbs_[0];
  }

  std::string ToString() const {
    std::array<std::uint32_t, kLimbs> rest = limbs_;
    std::string digits;
    for (;;) {
      // Divides by 10^9 from the top limb down; the remainder is the next nine digits.
      std::uint64_t remainder = 0;
      for (std::size_t i = kLimbs; i-- > 0;) {
        const std::uint64_t part = (remainder << 32) | rest[i];
        rest[i] = static_cast<std::uint32_t>(part / kChunk);
        remainder = part % kChunk;
      }
      const bool more = std::any_of(rest.begin(), rest.end(), [](std::uint32_t limb) { return limb != 0; });
      for (int d = 0; d < 9 && (more || remainder != 0 || d == 0); ++d) {
        digits.push_back(static_cast<char>('0' + remainder % 10));
        remainder /= 10;
      }
      if (!more) break;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
  }

 private:
  static constexpr std::size_t kLimbs = 5;
  static constexpr std::uint64_t kChunk = 1'000'000'000;
  std::array<std::uint32_t, kLimbs> limbs_{};
};

}  // namespace tonepath::levelgen
