#include "tools/levelgen/SolveCommand.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace tonepath::levelgen {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "ROW COUNT MS" with single spaces, the milliseconds with three decimals; the time itself varies.
void ExpectLine(const std::string& line, const std::string& rowAndCount) {
  ASSERT_EQ(line.rfind(rowAndCount + " ", 0), 0u) << line;
  const std::string ms = line.substr(rowAndCount.size() + 1);
  const std::size_t point = ms.find('.');
  ASSERT_NE(point, std::string::npos) << line;
  EXPECT_GT(point, 0u) << line;
  EXPECT_EQ(ms.size() - point, 4u) << line;
  for (std::size_t i = 0; i < ms.size(); ++i) {
    if (i != point) {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ms[i])) != 0) << line;
    }
  }
}

TEST(SolveCommand, PrintsRowCountAndTimeForEveryLevel) {
  const std::string dots = R"({"r":5,"l":[)";
  const std::string file =
      // Five rows given by their dots alone: one covering.
      dots + R"({"v":[{"x":0,"y":0},{"x":4,"y":0}]},{"v":[{"x":0,"y":1},{"x":4,"y":1}]},{"v":[{"x":0,"y":2},{"x":4,"y":2}]},)" +
      R"({"v":[{"x":0,"y":3},{"x":4,"y":3}]},{"v":[{"x":0,"y":4},{"x":4,"y":4}]}]})" + "\n" +
      // One pair from corner to corner: many coverings.
      dots + R"({"v":[{"x":0,"y":0},{"x":4,"y":4}]}]})" + "\n" +
      // One pair on cells of both shades of an odd board: none.
      dots + R"({"v":[{"x":0,"y":0},{"x":1,"y":0}]}]})" + "\r\n" +
      "not a level\n" +
      // Two dots on one cell.
      dots + R"({"v":[{"x":0,"y":0},{"x":0,"y":0}]}]})" + "\n";
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_FALSE(SolveCommand::Run(file, out, errors));
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 5u);
  ExpectLine(lines[0], "0 1");
  ExpectLine(lines[1], "1 2+");
  ExpectLine(lines[2], "2 0");
  EXPECT_EQ(lines[3], "3 invalid");
  EXPECT_EQ(lines[4], "4 invalid");
  EXPECT_EQ(errors.str(), "row 3: not a valid level text\nrow 4: two dots on one cell\n");
}

TEST(SolveCommand, GivesUpOnARowThatNeedsTooManyPositions) {
  // One pair from corner to corner of an open board: the first position already needs a guess.
  const std::string file = R"({"r":5,"l":[{"v":[{"x":0,"y":0},{"x":4,"y":4}]}]})" "\n";
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_FALSE(SolveCommand::Run(file, out, errors, 1));
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 1u);
  ExpectLine(lines[0], "0 ?");
  EXPECT_EQ(errors.str(), "row 0: gave up after 1 search positions, 0 coverings found\n");
}

TEST(SolveCommand, AnEmptyFileHasNoRows) {
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_TRUE(SolveCommand::Run("", out, errors));
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tonepath::levelgen
