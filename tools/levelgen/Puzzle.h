// The generator's and solver's own picture of a level, free of any text format.
//
// A `Puzzle` is what the player sees: the board size and, per pair, the two dot cells. A `Solution` is a
// level's answer: per pair, its path as cell ids from one dot to the other. Cell ids are x + y * size, the
// same numbering as the game's level model. `PuzzleOf` drops everything but the dots, which is all the
// solver is given.
#pragma once

#include <array>
#include <vector>

namespace tonepath::levelgen {

struct Puzzle {
  int size = 0;
  std::vector<std::array<int, 2>> dots;
};

struct Solution {
  int size = 0;
  std::vector<std::vector<int>> paths;
};

inline Puzzle PuzzleOf(const Solution& solution) {
  Puzzle puzzle{solution.size, {}};
  for (const auto& path : solution.paths) {
    puzzle.dots.push_back({path.empty() ? -1 : path.front(), path.empty() ? -1 : path.back()});
  }
  return puzzle;
}

// Per cell, the index of the path lying on it, or -1.
inline std::vector<int> OwnerGrid(const Solution& solution) {
  std::vector<int> owner(static_cast<std::size_t>(solution.size * solution.size), -1);
  for (std::size_t k = 0; k < solution.paths.size(); ++k) {
    for (int cell : solution.paths[k]) {
      if (cell >= 0 && cell < solution.size * solution.size) owner[static_cast<std::size_t>(cell)] = static_cast<int>(k);
    }
  }
  return owner;
}

}  // namespace tonepath::levelgen
