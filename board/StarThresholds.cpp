/*
 * Derives star limits from the pair count and grades a move count against them.
 */
#include "board/StarThresholds.h"

namespace tonepath {

StarThresholds ComputeStarThresholds(int32_t pairs) {
  if (pairs <= 1) return {1, 2, 3};
  // Keeps the limits distinct: for 3 pairs the formula below would give 3, 3, 4.
  if (pairs < 5) return {pairs, pairs + 1, pairs + 2};
  return {pairs, pairs + pairs / 2 - 1, pairs + pairs / 2};
}

int32_t StarsFor(int32_t tries, const StarThresholds& thresholds) {
  if (tries <= thresholds.threeStarTries) return 3;
  if (tries <= thresholds.twoStarTries) return 2;
  return 1;
}

}  // namespace tonepath
