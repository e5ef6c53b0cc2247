// The rules every shipped level's solution keeps, shared by the generator (which builds only levels that
// keep them) and `levelgen check` (which reports every level that breaks one).
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

class LevelRules {
 public:
  static constexpr int kMinPathCells = 3;

  // The broken rules of a solution, one text each: points on the board and 4-adjacent in order, paths
  // disjoint and covering the board, every path at least three cells, no 2 x 2 block of one path.
  static std::vector<std::string> Problems(const Solution& solution);

  // True when two cells of the path that do not follow each other are neighbours. The generator keeps its
  // paths clear of this: such a path could take the shortcut, and it is what makes 2 x 2 blocks.
  static bool TouchesItself(const std::vector<int>& path, int size);
};

}  // namespace tonepath::levelgen
