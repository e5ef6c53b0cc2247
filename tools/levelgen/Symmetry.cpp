/*
 * Describes the board under each symmetry as a flat list of numbers and keeps the smallest, so two
 * boards that differ by a turn, a mirror or the order of their pairs get equal keys.
 */
#include "tools/levelgen/Symmetry.h"

#include <algorithm>
#include <array>

namespace tonepath::levelgen {

int Symmetry::Map(int cell, int size, int which) {
  const int last = size - 1;
  int x = cell % size;
  int y = cell / size;
  // Mirrors come before the swap: with size 3, symmetry 5 takes cell 0 to (2, 0), then to (0, 2),
  // which is cell 6.
  if ((which & 1) != 0) x = last - x;
  if ((which & 2) != 0) y = last - y;
  if ((which & 4) != 0) std::swap(x, y);
  return x + y * size;
}

std::vector<int> Symmetry::CanonicalKey(const Puzzle& puzzle) {
  std::vector<int> best;
  for (int which = 0; which < kCount; ++which) {
    std::vector<std::array<int, 2>> pairs;
    for (const auto& dots : puzzle.dots) {
      const int a = Map(dots[0], puzzle.size, which);
      const int b = Map(dots[1], puzzle.size, which);
      pairs.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(pairs.begin(), pairs.end());
    std::vector<int> key{puzzle.size};
    for (const auto& pair : pairs) key.insert(key.end(), pair.begin(), pair.end());
    if (best.empty() || key < best) best = std::move(key);
  }
  return best;
}

}  // namespace tonepath::levelgen
