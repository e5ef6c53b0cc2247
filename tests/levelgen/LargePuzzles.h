// 12 x 12 puzzles made from random coverings on which the search alone is slow, as test fixtures.
#pragma once

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

// A unique covering whose search proof needs more than ten thousand positions.
inline const Puzzle kLongProof{12, {{143, 55}, {42, 124}, {74, 103}, {28, 6}, {44, 13}, {22, 20}, {89, 110}, {111, 97},
                                    {46, 125}, {47, 58}, {131, 127}, {82, 130}}};

// Several coverings, of which the search finds a second only after more than a hundred thousand positions.
inline const Puzzle kLateSecondCovering{12, {{143, 115}, {106, 30}, {46, 83}, {67, 22}, {91, 80}, {99, 16}, {101, 131},
                                             {63, 73}, {96, 134}, {92, 69}, {74, 13}, {84, 136}, {55, 17}}};

// 16 pairs, the most a puzzle may hold, with a unique covering.
inline const Puzzle kSixteenPairs{12, {{103, 143}, {141, 128}, {131, 97}, {104, 85}, {140, 127}, {89, 76}, {78, 67},
                                       {65, 17}, {92, 32}, {31, 44}, {108, 114}, {99, 121}, {138, 135}, {111, 113},
                                       {27, 51}, {26, 86}}};

}  // namespace tonepath::levelgen
