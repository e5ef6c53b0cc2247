// Tells levels apart up to rotation, reflection and colour renaming. A level is fixed by its dots (its
// covering is unique), so two levels are the same when one's set of dot pairs maps onto the other's under
// one of the eight symmetries of the square; `CanonicalKey` is the smallest description over all eight.
#pragma once

#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

class Symmetry {
 public:
  static constexpr int kCount = 8;

  // Where cell (x, y) of a board of `size` goes under symmetry `which` (0 is the identity).
  static int Map(int cell, int size, int which);

  static std::vector<int> CanonicalKey(const Puzzle& puzzle);
};

}  // namespace tonepath::levelgen
