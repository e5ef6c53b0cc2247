// Exact counter of a puzzle's covering solutions that needs no budget.
//
// It walks the cells in reading order and decides, per cell, which of its edges to the right and
// downwards the paths use. A dot takes one edge, every other cell two, so a cell has at most two ways
// on. What the decided cells leave to the rest of the board is only what crosses the cut between them:
// per edge of the cut, whether a path runs through it and where that path goes on the decided side (to
// a dot of a known pair, or back across the cut at another edge). Every partial covering with the same
// cut is completed the same ways, so all of them are merged into one state that counts them, and the
// work grows with the number of distinct cuts instead of the number of partial coverings.
#pragma once

#include <vector>

#include "tools/levelgen/Puzzle.h"
#include "tools/levelgen/WideCount.h"

namespace tonepath::levelgen {

struct FrontierCount {
  int count = 0;                    // coverings, at most the limit
  std::vector<Solution> solutions;  // the first of them, as many as asked for
};

class FrontierCounter {
 public:
  // Counts coverings up to `limit` and spells out up to `spell` of them (at most `limit`). A puzzle with
  // a `Solver::Problem` counts 0.
  static FrontierCount Count(const Puzzle& puzzle, int limit, int spell = 0);

  // The exact number of coverings.
  static WideCount CountAll(const Puzzle& puzzle);
};

}  // namespace tonepath::levelgen
