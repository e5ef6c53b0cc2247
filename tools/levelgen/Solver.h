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
// microseconds, and the frontier counter once the search has looked at `kSearchBudget` positions.
//
// `Difficulty` is the level packs' measure: the steps of the proof less the obvious ones, the moves of an
// end with a single way on that lead to the solution. A player makes those without thinking; every other
// step stands for a cell only the rule for empty cells gives, a guess, or work spent in a branch that
// leads nowhere. A level that the obvious moves alone solve has difficulty 0.
#pragma once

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
