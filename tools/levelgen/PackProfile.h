// What each built-in pack holds: its board size, its number of levels and the range of pair counts.
// A pair's path averages size * size / pairs cells; the ranges keep that between about 0.8 and 1.25
// board widths. Fewer pairs make paths too long for the dots to pin down (unique coverings get rare and
// their proofs slow); more make paths of a few cells that are drawn at a glance. On 5 x 5 a sixth pair
// leaves paths of four cells on average, so that pack stops at five.
#pragma once

#include <array>

namespace tonepath::levelgen {

struct PackProfile {
  int pack = 0;
  int size = 0;
  int levels = 0;
  int minPairs = 0;
  int maxPairs = 0;
};

inline constexpr std::array<PackProfile, 6> kPackProfiles{{
    {0, 5, 60, 4, 5},
    {1, 6, 100, 5, 7},
    {2, 7, 100, 6, 8},
    {3, 8, 100, 7, 10},
    {4, 9, 100, 8, 11},
    {5, 10, 100, 9, 13},
}};

}  // namespace tonepath::levelgen
