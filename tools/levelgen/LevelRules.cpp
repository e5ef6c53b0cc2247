/*
 * Checks paths against the board's rules, treating two cells as neighbours when they share an
 * edge. One check gathers every problem it finds in a finished solution as readable text, the
 * other gives a quick yes or no on a single path.
 */
#include "tools/levelgen/LevelRules.h"

#include <cstdlib>

namespace tonepath::levelgen {
namespace {

bool Neighbours(int a, int b, int size) {
  // Comparing columns and rows separately keeps row ends apart: with size 5, cells 4 and 5 differ
  // by 1 but lie 4 columns and 1 row apart.
  const int dx = std::abs(a % size - b % size);
  const int dy = std::abs(a / size - b / size);
  return dx + dy == 1;
}

}  // namespace

std::vector<std::string> LevelRules::Problems(const Solution& solution) {
  std::vector<std::string> problems;
  const int size = solution.size;
  const int cells = size * size;
  std::vector<int> owner(static_cast<std::size_t>(cells), -1);
  for (std::size_t k = 0; k < solution.paths.size(); ++k) {
    const auto& path = solution.paths[k];
    const std::string name = "path " + std::to_string(k + 1);
    if (path.size() < static_cast<std::size_t>(kMinPathCells)) problems.push_back(name + " has fewer than 3 cells");
    for (std::size_t i = 0; i < path.size(); ++i) {
      const int cell = path[i];
      if (cell < 0 || cell >= cells) {
        problems.push_back(name + " leaves the board");
        continue;
      }
      // An off-board predecessor was already reported, so the step away from it is not judged as
      // well.
      if (i > 0 && path[i - 1] >= 0 && path[i - 1] < cells && !Neighbours(path[i - 1], cell, size)) {
        problems.push_back(name + " jumps between cells that are not neighbours");
      }
      int& slot = owner[static_cast<std::size_t>(cell)];
      if (slot >= 0) {
        // The first path to claim a cell keeps it; a path that returns to its own cell is reported
        // here too.
        problems.push_back(name + " crosses a cell already taken by path " + std::to_string(slot + 1));
      } else {
        slot = static_cast<int>(k);
      }
    }
  }
  int uncovered = 0;
  for (int o : owner) uncovered += o < 0 ? 1 : 0;
  if (uncovered > 0) problems.push_back(std::to_string(uncovered) + " cells are not covered");
  for (int y = 0; y + 1 < size; ++y) {
    for (int x = 0; x + 1 < size; ++x) {
      const auto at = [&](int dx, int dy) { return owner[static_cast<std::size_t>(x + dx + (y + dy) * size)]; };
      if (at(0, 0) >= 0 && at(0, 0) == at(1, 0) && at(0, 0) == at(0, 1) && at(0, 0) == at(1, 1)) {
        problems.push_back("path " + std::to_string(at(0, 0) + 1) + " fills the 2 x 2 block at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")");
      }
    }
  }
  return problems;
}

bool LevelRules::TouchesItself(const std::vector<int>& path, int size) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Starts two further on because consecutive cells always touch. With size 5, the path 0, 1, 6,
    // 5 is caught when 0 meets 5.
    for (std::size_t j = i + 2; j < path.size(); ++j) {
      if (Neighbours(path[i], path[j], size)) return true;
    }
  }
  return false;
}

}  // namespace tonepath::levelgen
