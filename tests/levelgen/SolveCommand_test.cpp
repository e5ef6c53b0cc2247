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

// Rows the search alone would take long over still get their answer.
TEST(SolveCommand, AnswersRowsBeyondTheSearchsBudget) {
  const std::string file =
      // One pair from corner to corner of an open 12 x 12 board.
      std::string(R"({"r":12,"l":[{"v":[{"x":0,"y":0},{"x":11,"y":0}]}]})") + "\n" +
      // A unique covering whose search proof needs over ten thousand positions.
      R"({"r":12,"l":[{"v":[{"x":11,"y":11},{"x":7,"y":4}]},{"v":[{"x":6,"y":3},{"x":4,"y":10}]},)"
      R"({"v":[{"x":2,"y":6},{"x":7,"y":8}]},{"v":[{"x":4,"y":2},{"x":6,"y":0}]},{"v":[{"x":8,"y":3},{"x":1,"y":1}]},)"
      R"({"v":[{"x":10,"y":1},{"x":8,"y":1}]},{"v":[{"x":5,"y":7},{"x":2,"y":9}]},{"v":[{"x":3,"y":9},{"x":1,"y":8}]},)"
      R"({"v":[{"x":10,"y":3},{"x":5,"y":10}]},{"v":[{"x":11,"y":3},{"x":10,"y":4}]},)"
      R"({"v":[{"x":11,"y":10},{"x":7,"y":10}]},{"v":[{"x":10,"y":6},{"x":10,"y":10}]}]})" "\n";
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_TRUE(SolveCommand::Run(file, out, errors));
  std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], "0 2+");
  ExpectLine(lines[1], "1 1");
  EXPECT_EQ(errors.str(), "");

  std::ostringstream all;
  EXPECT_TRUE(SolveCommand::Run(file, all, errors, true));
  lines = Lines(all.str());
  ASSERT_EQ(lines.size(), 2u);
  // Every way to walk all 144 cells from one corner to the next.
  ExpectLine(lines[0], "0 2568944901392936854");
  ExpectLine(lines[1], "1 1");
}

TEST(SolveCommand, CountsAllCoveringsOfEveryLevel) {
  const std::string dots = R"({"r":5,"l":[)";
  const std::string file =
      // One pair from corner to corner of 5 x 5: the 104 ways to walk every cell.
      dots + R"({"v":[{"x":0,"y":0},{"x":4,"y":4}]}]})" + "\n" +
      // One pair on cells of both shades of an odd board: none.
      dots + R"({"v":[{"x":0,"y":0},{"x":1,"y":0}]}]})" + "\n" +
      "not a level\n";
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_FALSE(SolveCommand::Run(file, out, errors, true));
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[0], "0 104");
  ExpectLine(lines[1], "1 0");
  EXPECT_EQ(lines[2], "2 invalid");
  EXPECT_EQ(errors.str(), "row 2: not a valid level text\n");
}

TEST(SolveCommand, AnEmptyFileHasNoRows) {
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_TRUE(SolveCommand::Run("", out, errors));
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tonepath::levelgen
