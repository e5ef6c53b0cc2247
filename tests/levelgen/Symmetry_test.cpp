/*
 * Checks the eight ways to turn or mirror a board and the key that levels equal under them share.
 * Each map must be a permutation of the cells, and the key must stay the same under all maps and
 * under renamed pairs, yet change with a dot, a pairing or the board size.
 */
#include "tools/levelgen/Symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tonepath::levelgen {
namespace {

// Moves both dots of every pair by one symmetry and keeps the order of pairs and dots, so only the
// positions differ.
Puzzle Transformed(const Puzzle& puzzle, int which) {
  Puzzle out{puzzle.size, {}};
  for (const auto& dots : puzzle.dots) {
    out.dots.push_back({Symmetry::Map(dots[0], puzzle.size, which), Symmetry::Map(dots[1], puzzle.size, which)});
  }
  return out;
}

const Puzzle kLevel{5, {{0, 24}, {1, 7}, {3, 15}, {9, 22}}};

TEST(Symmetry, EverySymmetryIsADistinctPermutationOfTheCells) {
  std::set<std::vector<int>> images;
  for (int which = 0; which < Symmetry::kCount; ++which) {
    std::vector<int> image;
    for (int cell = 0; cell < 36; ++cell) image.push_back(Symmetry::Map(cell, 6, which));
    std::vector<int> sorted = image;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the image must read 0 to 35: no cell is hit twice and none is left out.
    for (int cell = 0; cell < 36; ++cell) EXPECT_EQ(sorted[static_cast<std::size_t>(cell)], cell);
    images.insert(image);
  }
  EXPECT_EQ(images.size(), 8u);
}

TEST(Symmetry, RotatedReflectedAndRecolouredLevelsShareOneKey) {
  const std::vector<int> key = Symmetry::CanonicalKey(kLevel);
  for (int which = 0; which < Symmetry::kCount; ++which) {
    EXPECT_EQ(Symmetry::CanonicalKey(Transformed(kLevel, which)), key) << which;
  }
  // Colour renaming: the same pairs in another order, some drawn from their other dot.
  Puzzle renamed = kLevel;
  std::reverse(renamed.dots.begin(), renamed.dots.end());
  std::swap(renamed.dots[1][0], renamed.dots[1][1]);
  EXPECT_EQ(Symmetry::CanonicalKey(renamed), key);
}

TEST(Symmetry, DifferentLevelsHaveDifferentKeys) {
  Puzzle moved = kLevel;
  // Cell 8 holds no other dot, so only this end differs.
  moved.dots[1][1] = 8;
  EXPECT_NE(Symmetry::CanonicalKey(moved), Symmetry::CanonicalKey(kLevel));
  // The same dots paired the other way round.
  Puzzle repaired = kLevel;
  // Pairs 0-24 and 1-7 become 0-7 and 1-24.
  std::swap(repaired.dots[0][1], repaired.dots[1][1]);
  EXPECT_NE(Symmetry::CanonicalKey(repaired), Symmetry::CanonicalKey(kLevel));
  // The same picture on a larger board is another level.
  Puzzle larger = kLevel;
  larger.size = 6;
  EXPECT_NE(Symmetry::CanonicalKey(larger), Symmetry::CanonicalKey(kLevel));
}

}  // namespace
}  // namespace tonepath::levelgen
