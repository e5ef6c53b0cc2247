// Levels drawn as pictures, top row first: an upper-case letter is a dot, the same letter in lower case a
// cell of its path. Each path is walked from its first dot in reading order (bottom row first, as the
// board numbers its cells), so a path must not touch itself. Paths come out in the order of their letters.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

inline Solution FromPicture(const std::vector<std::string>& rows) {
  const int size = static_cast<int>(rows.size());
  const auto drawn = [&](int cell) {
    return static_cast<unsigned char>(rows[static_cast<std::size_t>(size - 1 - cell / size)][static_cast<std::size_t>(cell % size)]);
  };
  const auto letter = [&](int cell) { return static_cast<char>(std::tolower(drawn(cell))); };
  const auto isDot = [&](int cell) { return std::isupper(drawn(cell)) != 0; };
  std::map<char, std::vector<int>> paths;
  for (int cell = 0; cell < size * size; ++cell) {
    if (!isDot(cell) || paths.count(letter(cell)) != 0) continue;
    std::vector<int>& path = paths[letter(cell)];
    for (int at = cell, before = -1; at >= 0;) {
      path.push_back(at);
      int next = -1;
      const int x = at % size;
      for (int step : {-1, 1, -size, size}) {
        const int to = at + step;
        if (to < 0 || to >= size * size || to == before || (step == -1 && x == 0) || (step == 1 && x == size - 1)) continue;
        if (letter(to) == letter(at) && (path.size() == 1 || !isDot(at))) next = to;
      }
      before = at;
      at = next;
    }
  }
  Solution solution{size, {}};
  for (auto& [name, path] : paths) solution.paths.push_back(std::move(path));
  return solution;
}

}  // namespace tonepath::levelgen
