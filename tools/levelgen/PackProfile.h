// What each built-in pack holds: its board size, its number of levels and the range of pair counts.
// The reasons for the ranges are in the tool's README section: a pair's path averages size * size / pairs
// cells, and the ranges keep that between about one and one and a half board widths, long enough to wind
// and be worth drawing, short enough that a unique covering stays common.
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
    {0, 5, 60, 4, 6},
    {1, 6, 100, 5, 7},
    {2, 7, 100, 6, 8},
    {3, 8, 100, 7, 10},
    {4, 9, 100, 8, 11},
    {5, 10, 100, 9, 13},
}};

}  // namespace tonepath::levelgen
