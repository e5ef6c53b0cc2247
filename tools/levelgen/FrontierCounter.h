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

#include <cstdint>
#include <vector>

#include "tools/levelgen/Puzzle.h"
#include "tools/levelgen/WideCount.h"

namespace tonepath::levelgen {

struct FrontierCount {
  int count = 0;                    // coverings, at most the limit
  std::vector<Solution> solutions;  // the first of them, as many as asked for
  bool exact = true;                // false when `CountSome` dropped states, so the count is a lower bound,
                                    // or when `Count` ran out of its budget (and counts 0)
};

class FrontierCounter {
 public:
  // Counts coverings up to `limit` and spells out up to `spell` of them (at most `limit`). A puzzle with
  // a `Solver::Problem` counts 0. A `budget` above 0 gives up once the sweeps have stepped that many
  // states in all.
  static FrontierCount Count(const Puzzle& puzzle, int limit, int spell = 0, std::uint64_t budget = 0);

  // Counts, up to `limit`, only the coverings reachable through about `beam` states per cut, sweeping
  // from one `side` (0..3: top, bottom, left, right): a lower bound of the count, exact when no cut had
  // more states. Quick on open boards with a great many coverings, where a full count is slow, and
  // often enough to show that there is more than one.
  static FrontierCount CountSome(const Puzzle& puzzle, int limit, int spell, int beam, int side = 0);

  // The exact number of coverings.
  static WideCount CountAll(const Puzzle& puzzle);
};

}  // namespace tonepath::levelgen
