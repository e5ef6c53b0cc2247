/*
 * Runs the checker over the shipped packs, which must pass, and then over copies of pack 0 held in
 * memory, each spoiled in one way. The fixture loads the rows, a test changes them, and Problems()
 * joins them again and checks the result. Rows are numbered from 0 in the messages and paths from
 * 1.
 */
#include "tools/levelgen/PackChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/LevelText.h"
#include "tests/levelgen/Picture.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/Solver.h"
#include "tools/levelgen/Symmetry.h"
#include "tools/levelgen/TextFile.h"

namespace tonepath::levelgen {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(TONEPATH_SOURCE_DIR) / "data" / "levels";

TEST(PackChecker, TheShippedPacksKeepEveryRule) {
  std::vector<std::string> reports;
  EXPECT_EQ(PackChecker::CheckFolder(kShipped, &reports), std::vector<std::string>{});
  EXPECT_EQ(reports.size(), 6u);
}

// Holds the rows of pack 0, loaded anew for each test, so that one test's damage never reaches
// another or the file on disk.
class BrokenPack : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> text = ReadTextFile(kShipped / "0");
    ASSERT_TRUE(text);
    rows_ = LevelText::SplitRows(*text);
    // The split gives one entry more than the 60 levels; dropping it makes rows_[i] the level that
    // messages call row i.
    rows_.pop_back();
    ASSERT_EQ(rows_.size(), 60u);
  }

  std::vector<std::string> Problems() const {
    std::string text;
    for (const std::string& row : rows_) text += row + "\n";
    return PackChecker::CheckPack(kPackProfiles[0], text).problems;
  }

  // For damage that breaks a single rule. Where a change can upset other rules as well, the tests
  // look for their message among all the problems instead.
  void ExpectOnly(const std::string& problem) const { EXPECT_EQ(Problems(), std::vector<std::string>{problem}); }

  // The result of Read is used unchecked, so the row must still be readable when this is called.
  Solution Level(std::size_t row) const { return LevelCodec::Read(rows_[row])->solution; }

  std::vector<std::string> rows_;
};

TEST_F(BrokenPack, TheUnbrokenPackPasses) { EXPECT_EQ(Problems(), std::vector<std::string>{}); }

TEST_F(BrokenPack, AMissingLevel) {
  rows_.pop_back();
  ExpectOnly("pack 0: 59 rows, expected 60");
}

TEST_F(BrokenPack, AnUnreadableRow) {
  rows_[7] = "{\"r\":5,";
  ExpectOnly("pack 0 row 7: not a valid level text");
}

TEST_F(BrokenPack, ALevelTheDotsDoNotPinDown) {
  // Every rule of the solution holds, but c and d can share the cells around D in other ways.
  rows_.back() = LevelCodec::Write(FromPicture({"ddddd", "dCccd", "ddDcD", "ACccB", "aABbb"}));
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "pack 0 row 59: the dots allow more than one covering"), problems.end());
}

TEST_F(BrokenPack, ALevelWhoseDotsAllowNoCovering) {
  // Five rows with the right-hand dots of the bottom two swapped: those two pairs would have to cross.
  Solution crossing = FromPicture({"EeeeE", "DdddD", "CcccC", "BbbbB", "AaaaA"});
  // The swap also makes the last step of both paths diagonal, so this message is not the only
  // problem to expect.
  std::swap(crossing.paths[0].back(), crossing.paths[1].back());
  rows_[20] = LevelCodec::Write(crossing);
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "pack 0 row 20: the dots allow no covering"), problems.end());
}

TEST_F(BrokenPack, TheSameLevelTurned) {
  Solution turned = Level(0);
  for (auto& path : turned.paths) {
    for (int& cell : path) cell = Symmetry::Map(cell, turned.size, 5);
  }
  // The turned copy goes in right after its original, and the last row is dropped to keep the
  // count at 60.
  rows_.insert(rows_.begin() + 1, LevelCodec::Write(turned));
  rows_.pop_back();
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "pack 0 row 1: the same level as row 0 up to symmetry"), problems.end());
}

TEST_F(BrokenPack, DifficultyThatFalls) {
  // The hardest level now comes first, so the fall shows at row 1. Only the start of the message
  // is compared, as the measured numbers follow it.
  std::swap(rows_[0], rows_[59]);
  const std::vector<std::string> problems = Problems();
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0].rfind("pack 0 row 1: difficulty ", 0), 0u) << problems[0];
}

TEST_F(BrokenPack, TextNotInTheWritersForm) {
  std::string& row = rows_[3];
  // A space after the first comma leaves the meaning of the text alone, so the row still reads as
  // the same level and only its form is wrong.
  row.insert(row.find(',') + 1, " ");
  ExpectOnly("pack 0 row 3: not in the writer's compact form");
}

TEST_F(BrokenPack, ColoursNotInPathOrder) {
  std::string& row = rows_[4];
  // The 7 is the length of the replaced entry {"b":1}. The paths are untouched, so Level(4) below
  // still gives the right number of colours.
  row.replace(row.find("{\"b\":1}"), 7, "{\"b\":9}");
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(),
                      "pack 0 row 4: the colour list is not 1 to " + std::to_string(Level(4).paths.size()) + " in path order"),
            problems.end());
}

TEST_F(BrokenPack, ALevelOfAnotherPack) {
  const std::optional<std::string> text = ReadTextFile(kShipped / "1");
  ASSERT_TRUE(text);
  // Pack 1 must have at least 100 rows for this index.
  rows_[59] = LevelText::SplitRows(*text)[99];
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "pack 0 row 59: board size 6, expected 5"), problems.end());
}

TEST_F(BrokenPack, ABrokenSolution) {
  // Drop the last cell of the first path: the path now ends on an empty dot-less cell and the board has a hole.
  Solution broken = Level(10);
  broken.paths[0].pop_back();
  rows_[10] = LevelCodec::Write(broken);
  const std::vector<std::string> problems = Problems();
  EXPECT_NE(std::find(problems.begin(), problems.end(), "pack 0 row 10: 1 cells are not covered"), problems.end());
}

TEST(PackCheckerFolder, AMissingPackFile) {
  const std::vector<std::string> problems = PackChecker::CheckFolder(kShipped / "no such folder");
  // One unreadable file does not end the check: each of the six packs gets its own problem.
  EXPECT_EQ(problems.size(), 6u);
  EXPECT_EQ(problems[0].rfind("pack 0: cannot read ", 0), 0u);
}

}  // namespace
}  // namespace tonepath::levelgen
