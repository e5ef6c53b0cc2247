/*
 * Pins the level text format from both sides: the exact bytes written, a round trip, a looser
 * hand-written text, and the reason given for each refusal. Cells are numbered row by row, so cell
 * = y * size + x links the paths to the points in the text.
 */
#include "tools/levelgen/LevelCodec.h"

#include <gtest/gtest.h>

namespace tonepath::levelgen {
namespace {

TEST(LevelCodec, WritesTheCompactFormWithColoursInPathOrder) {
  const Solution solution{5, {{0, 1, 2}, {5, 10}}};
  EXPECT_EQ(LevelCodec::Write(solution),
            R"({"r":5,"c":5,"l":[{"v":[{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}]},{"v":[{"x":0,"y":1},{"x":0,"y":2}]}],)"
            R"("d":[{"b":1},{"b":2}]})");
}

TEST(LevelCodec, ReadsBackWhatItWrites) {
  // The paths leave most of the board empty, which the codec accepts, as covering the board is not
  // its concern.
  const Solution solution{7, {{0, 1, 8, 15}, {48, 41, 40}, {6, 13, 20}}};
  const std::optional<LevelData> level = LevelCodec::Read(LevelCodec::Write(solution));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->solution.size, 7);
  EXPECT_EQ(level->solution.paths, solution.paths);
  EXPECT_EQ(level->colours, (std::vector<int>{1, 2, 3}));
}

TEST(LevelCodec, ReadsPuzzlesGivenByTheirDotsAlone) {
  // Spaces, a missing "c" and a missing "d" are all accepted. The points keep their order: (5, 5)
  // becomes 5 * 6 + 5 = 35, then 0.
  const std::optional<LevelData> level =
      LevelCodec::Read(R"({ "r": 6, "l": [ {"v": [{"x": 5, "y": 5}, {"x": 0, "y": 0}]} ] })");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->solution.paths, (std::vector<std::vector<int>>{{35, 0}}));
  EXPECT_TRUE(level->colours.empty());
}

TEST(LevelCodec, RefusesTextsThatHoldNoLevel) {
  struct Bad {
    const char* text;
    const char* reason;
  };
  const Bad cases[] = {
      {"", "not a valid level text"},
      {"just words", "not a valid level text"},
      {R"({"r":4,"l":[{"v":[{"x":0,"y":0}]}]})", "not a valid level text"},
      {R"({"r":5,"l":[{"v":[{"x":0,"y":0}]},{"v":[]}]})", "path 2 has no points"},
      {R"({"r":5,"l":[{"v":[{"x":0,"y":0},{"x":5,"y":0}]}]})", "path 1 has a point off the board"},
      {R"({"r":5,"l":[{"v":[{"x":0,"y":-1}]}]})", "path 1 has a point off the board"},
      {R"({"r":5,"l":[{"v":[7]}]})", "path 1 has a point off the board"},
  };
  for (const Bad& bad : cases) {
    // Declared afresh for each case, so a reason left by an earlier one cannot match.
    std::string error;
    EXPECT_FALSE(LevelCodec::Read(bad.text, &error)) << bad.text;
    EXPECT_EQ(error, bad.reason) << bad.text;
  }
}

}  // namespace
}  // namespace tonepath::levelgen
