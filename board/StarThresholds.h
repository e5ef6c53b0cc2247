#pragma once
// The move counts that earn three, two and one stars, from the number of pairs of a level. The win check
// grades with them and the heads-up display shows them while the level runs.

#include <cstdint>

namespace tonepath {

struct StarThresholds {
  int32_t threeStarTries = 0;  // most moves for three stars
  int32_t twoStarTries = 0;    // most moves for two stars
  int32_t oneStarTries = 0;    // shown with "+": one star from here on
  bool operator==(const StarThresholds&) const = default;
};

StarThresholds ComputeStarThresholds(int32_t pairs);

// Stars for a result of `tries` moves: 3, 2 or 1.
int32_t StarsFor(int32_t tries, const StarThresholds& thresholds);

}  // namespace tonepath
