/*
 * Feeds LevelRules boards that each break one rule and compares the whole list of problems, so an
 * extra, missing or reordered message fails too. The boards start from the same five straight
 * rows, which break nothing. A second test tries single paths for cells that are neighbours
 * without following each other.
 */
#include "tools/levelgen/LevelRules.h"

#include <gtest/gtest.h>

namespace tonepath::levelgen {
namespace {

// A 5 x 5 board of five straight rows; each case breaks it in one way.
Solution Rows() {
  Solution rows{5, {}};
  for (int y = 0; y < 5; ++y) rows.paths.push_back({5 * y, 5 * y + 1, 5 * y + 2, 5 * y + 3, 5 * y + 4});
  return rows;
}

TEST(LevelRules, ReportsEveryBrokenRule) {
  struct Case {
    const char* name;
    Solution solution;
    std::vector<std::string> problems;
  };
  Solution shortPath = Rows();
  // The bottom row is split in two rather than cut, so every cell stays covered and length is the
  // only rule broken.
  shortPath.paths[4] = {20, 21};
  shortPath.paths.push_back({22, 23, 24});
  Solution jump = Rows();
  // The steps 1 to 3 and 2 to 4 each skip a column, while 3 to 2 is a proper step, hence two
  // messages.
  jump.paths[0] = {0, 1, 3, 2, 4};
  Solution overlap = Rows();
  // Cell 4 lies right above 9, so the added step is valid and only the crossing is reported.
  overlap.paths[1] = {5, 6, 7, 8, 9, 4};
  Solution uncovered = Rows();
  uncovered.paths[2] = {10, 11, 12};
  Solution block = Rows();
  block.paths[0] = {0, 1, 2, 3, 4, 9, 8, 7, 6, 5};
  block.paths.erase(block.paths.begin() + 1);
  Solution offBoard = Rows();
  // 25 is the first number past the last cell, 24. The step from 4 to it is not reported as a jump
  // as well.
  offBoard.paths[0].push_back(25);
  const Case cases[] = {
      {"five rows", Rows(), {}},
      {"a path of two cells", shortPath, {"path 5 has fewer than 3 cells"}},
      {"a jump", jump, {"path 1 jumps between cells that are not neighbours", "path 1 jumps between cells that are not neighbours"}},
      {"two paths on one cell", overlap, {"path 2 crosses a cell already taken by path 1"}},
      {"cells left empty", uncovered, {"2 cells are not covered"}},
      {"a 2 x 2 block of one path", block, {"path 1 fills the 2 x 2 block at (0, 0)", "path 1 fills the 2 x 2 block at (1, 0)",
        "path 1 fills the 2 x 2 block at (2, 0)", "path 1 fills the 2 x 2 block at (3, 0)"}},
      {"a point off the board", offBoard, {"path 1 leaves the board"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelRules::Problems(c.solution), c.problems) << c.name;
  }
}

TEST(LevelRules, FindsPathsThatTouchThemselves) {
  EXPECT_FALSE(LevelRules::TouchesItself({0, 1, 2, 3, 4}, 5));
  EXPECT_FALSE(LevelRules::TouchesItself({0, 5, 10, 11, 12, 7, 2}, 5));
  // A U whose arms lie side by side.
  EXPECT_TRUE(LevelRules::TouchesItself({0, 1, 6, 5}, 5));
  EXPECT_TRUE(LevelRules::TouchesItself({0, 1, 2, 7, 6, 11}, 5));
  // Cells 4 and 5 follow each other in the numbering but are not neighbours on a board of 5.
  EXPECT_FALSE(LevelRules::TouchesItself({3, 4, 9, 14, 13, 12, 11, 10, 5}, 5));
}

}  // namespace
}  // namespace tonepath::levelgen
