// Exact counter of a puzzle's covering solutions.
//
// `Solver::Count` takes only the dots of a puzzle and counts the sets of paths that join every pair and
// together cover every cell, stopping as soon as `limit` are found (2 is enough to tell unique from not).
// It grows every pair from both dots at once: forced moves first (an end with a single way on, then an
// empty cell with only two ways in), then dead ends, regions no pair can fill, pairs cut apart and regions
// of the wrong checkerboard balance are refused, and only then does it guess, at the end with the fewest
// ways on. Every guess splits the solutions into disjoint sets, so the count is exact. `nodes` is the
// number of positions the search had to look at (1 means forced moves alone solved the level); `steps`
// counts every cell the search filled and every pair it joined on the way, in the branches it threw away
// too.
//
// `Decide` answers every puzzle it can take: the search above first, as it proves most levels in
// microseconds, and the frontier counter once the search has looked at `kSearchBudget` positions
// (`kOpenBoardSearchBudget` on a board with few pairs, unless the coverings are to be spelled). To tell
// one covering from more without spelling them, it first tries to show two quickly: a covering
// found with a second one beside it (two stretches of one path side by side, walked the other way
// round), or two coverings found by sweeps of the counter that keep only a sample of their states.
// Either is a proof, so the answer stays exact.
//
// `Difficulty` is the level packs' measure: the steps of the proof less the obvious ones, the moves of an
// end with a single way on that lead to the solution. A player makes those without thinking; every other
// step stands for a cell only the rule for empty cells gives, a guess, or work spent in a branch that
// leads nowhere. A level that the obvious moves alone solve has difficulty 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

struct SolveResult {
  int count = 0;                     // solutions found, at most the limit
  bool complete = true;              // false when the node budget ran out first
  bool searched = true;              // false when `Decide` took the count from the frontier counter, so
                                     // the work and difficulty below are only the search's unfinished part
  std::uint64_t nodes = 0;           // search positions visited
  std::uint64_t steps = 0;           // cells filled and pairs joined, forced or guessed
  std::uint64_t easySteps = 0;       // steps an end with a single way on made, outside thrown-away branches
  std::vector<Solution> solutions;   // the solutions found

  std::uint64_t Difficulty() const { return steps - easySteps; }
};

class Solver {
 public:
  static constexpr int kMinSize = 2;
  static constexpr int kMaxSize = 12;
  static constexpr int kMaxPairs = 16;
  // The search positions `Decide` spends before it hands a puzzle to the frontier counter.
  static constexpr std::uint64_t kSearchBudget = 500;
  // Past the search, `Decide` looks for two coverings by sweeps of the frontier counter from each side
  // that keep about this many states per cut, before it counts exactly (measured on 12 x 12 boards
  // with 3 to 10 long paths: one narrow sweep finds two on about two boards in five).
  static constexpr int kNarrowSample = 200;
  static constexpr int kWideSample = 2000;
  // States the frontier counter may step, after the first narrow samples, for an early exact answer
  // (measured: 12 x 12 boards covered by 11 to 16 random paths need at most about 500 000).
  static constexpr std::uint64_t kShortCountBudget = 1000000;
  // On boards with fewer pairs than their side less one (never a shipped level's), the search gets fewer
  // positions, the samples widen step by step from all four sides, and the short count is smaller
  // (measured on 12 x 12 boards with 3 to 10 long paths: the median answer came down from about 2.5 ms
  // to about 1 ms, the slowest from about 60 ms to about 20 ms). The first samples are narrower than the
  // later ones: a sweep of 70 states a cut takes about a third of a millisecond there and shows two coverings
  // on more than two in five of those the search leaves, which takes the median board without a second.
  static constexpr std::uint64_t kOpenBoardSearchBudget = 100;
  static constexpr std::array<int, 5> kOpenBoardSamples = {70, kNarrowSample, 500, 1000, kWideSample};
  static constexpr std::uint64_t kOpenBoardShortCountBudget = 100000;

  // An empty text when the solver can take the puzzle, else why not (size, pair count, dots off the board
  // or on one cell).
  static std::string Problem(const Puzzle& puzzle);

  // Counts covering solutions up to `limit`. A `nodeBudget` of 0 means no budget. A puzzle with a
  // `Problem` counts 0.
  static SolveResult Count(const Puzzle& puzzle, int limit = 2, std::uint64_t nodeBudget = 0);

  // Counts covering solutions up to `limit`, always to the end. The solutions come with the count when
  // the search found them, or when `spell` asks the frontier counter for them.
  static SolveResult Decide(const Puzzle& puzzle, int limit = 2, bool spell = false);
};

}  // namespace tonepath::levelgen
