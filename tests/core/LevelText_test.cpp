/*
 * Checks how level texts are judged, split into rows, mapped to board cells and printed from
 * records, and how packs of them are loaded. The helpers run over tables of inputs, while Datas
 * reads from a temporary folder set as the resource root. The last test joins both halves by
 * putting the rows of the packs in the source tree through the validity check. The resource root
 * is shared state, so it is set back to an empty path after use.
 */
#include "core/LevelText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Datas.h"
#include "core/LevelColorRecord.h"
#include "core/LevelLineRecord.h"
#include "core/LevelPointRecord.h"
#include "core/LevelRecord.h"
#include "platform/store/TextResources.h"

namespace tonepath {
namespace {

// Serves both as an accepted input and as the exact text the records must print, so the order r,
// c, l, d and the lack of blanks matter.
constexpr const char* kSampleLevel =
    "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0},{\"x\":2,\"y\":0}]},"
    "{\"v\":[{\"x\":0,\"y\":1},{\"x\":0,\"y\":2}]}],\"d\":[{\"b\":1},{\"b\":2}]}";

// The size is pasted in without quotes, so it must read as a JSON number. "4" and 2 give
// {"r":4,"l":[{"v":[]},{"v":[]}]}; an empty point list does not make a level invalid.
std::string LevelWithPaths(const std::string& size, int paths) {
  std::string text = "{\"r\":" + size + ",\"l\":[";
  for (int i = 0; i < paths; ++i) text += std::string(i ? "," : "") + "{\"v\":[]}";
  return text + "]}";
}

// Sizes are tried on both sides of each limit, 4 against 5 and 12 against 13, and path counts
// likewise: none against one at size 5, 16 against 17 at size 8.
TEST(LevelText, ValidityTable) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", false},
      {"plain words with no brackets", false},
      {LevelWithPaths("4", 1), false},
      {LevelWithPaths("5", 1), true},
      {LevelWithPaths("12", 1), true},
      {LevelWithPaths("13", 1), false},
      {LevelWithPaths("5", 0), false},
      {LevelWithPaths("8", 16), true},
      {LevelWithPaths("8", 17), false},
      {"{\"r\":\"6\",\"l\":[{\"v\":[]}]}", true},    // size given as a string
      {"{\"r\":\" +6 \",\"l\":[{\"v\":[]}]}", true},  // sign and blanks around it
      {"{\"r\":6.5,\"l\":[{\"v\":[]}]}", false},     // "6.5" is not a decimal integer
      {"{\"r\":6.0,\"l\":[{\"v\":[]}]}", true},      // reads as "6"
      {"{\"r\":\"six\",\"l\":[{\"v\":[]}]}", false},
      {"{\"r\":1e300,\"l\":[{\"v\":[]}]}", false},
      {"{\"r\":99999999999,\"l\":[{\"v\":[]}]}", false},
      {"{\"l\":[{\"v\":[]}]}", false},               // no size
      {"{\"r\":6,\"l\":{}}", false},                 // paths not a list
      {"{\"r\":6,\"l\":[{\"v\":[]}]}}", false},      // too many closing brackets
      {"{\"r\":6,\"l\":[{\"v\":[]}],\"d\":\"what\",\"c\":-1}", true},  // "c" and "d" are not examined
      {"{\"l\":[{\"v\":[]}],\"r\":7}\r", true},      // members in any order, carriage return at the end
      {"[1,2]", false},
      {kSampleLevel, true},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelText::IsValid(c.text), c.valid) << c.text;
}

// The whole text has to be one integer, apart from blanks around it and a single sign directly
// before the digits. A value past the int range gives nullopt instead of being clamped.
TEST(LevelText, ParseDecimalInt) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"7", 7},           {"-7", -7},          {" 12\t", 12},    {"+3", 3},
               {"", std::nullopt}, {"6.5", std::nullopt}, {"1e3", std::nullopt}, {"- 3", std::nullopt},
               {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"abc", std::nullopt}, {"--1", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(LevelText::ParseDecimalInt(c.text), c.value) << c.text;
}

TEST(LevelText, SplitRowsKeepsEmptyPiecesAndCarriageReturns) {
  // Four line feeds make five pieces, and the one after the last feed is empty.
  const auto rows = LevelText::SplitRows("a\r\nb\n\nc\n");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "a\r");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "c");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(LevelText::SplitRows("").size(), 1u);
  for (const char* pack : {"a\r\nb\n\nc\n", "", "one", "\n\n", "x\ny"}) {
    const auto all = LevelText::SplitRows(pack);
    // Runs one step past the last row, where RowAt must give an empty string.
    for (std::size_t row = 0; row <= all.size(); ++row)
      EXPECT_EQ(LevelText::RowAt(pack, row), row < all.size() ? all[row] : "") << pack << " row " << row;
  }
}

TEST(LevelText, CellOfRefusesPointsOffTheBoard) {
  auto point = [](const char* text) { return platform::JsonNode::Parse(text).value(); };
  // The cell is y * size + x, here 3 * 5 + 2 = 17. Fractions are cut off and a missing coordinate
  // counts as 0. An x of 5 must be refused, since the sum would land on cell 5, the start of the
  // next row.
  EXPECT_EQ(LevelText::CellOf(point("{\"x\":2,\"y\":3}"), 5), 17);
  EXPECT_EQ(LevelText::CellOf(point("{\"x\":4.9,\"y\":0}"), 5), 4);
  EXPECT_EQ(LevelText::CellOf(point("{\"y\":1}"), 5), 5);
  EXPECT_EQ(LevelText::CellOf(point("{\"x\":5,\"y\":0}"), 5), std::nullopt);
  EXPECT_EQ(LevelText::CellOf(point("{\"x\":-1,\"y\":0}"), 5), std::nullopt);
  EXPECT_EQ(LevelText::CellOf(point("{\"x\":0,\"y\":1e300}"), 5), std::nullopt);
  EXPECT_EQ(LevelText::CellOf(platform::JsonNode{}, 5), std::nullopt);
}

TEST(LevelRecords, PrintTheSampleLevelByteForByte) {
  // {-1, -1} fills the unused third place of the shorter path; the loop below stops there.
  const int paths[][3][2] = {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {0, 2}, {-1, -1}}};
  LevelRecord level;
  level.rowCount = 5;
  level.columnCount = 5;
  int colour = 1;
  for (const auto& path : paths) {
    LevelLineRecord line;
    for (const auto& p : path) {
      if (p[0] < 0) break;
      line.pointNodes.Add(LevelPointRecord{p[0], p[1]}.ToNode());
    }
    level.pathNodes.Add(line.ToNode());
    level.colorNodes.Add(LevelColorRecord{colour++}.ToNode());
  }
  EXPECT_EQ(level.ToNode().ToCompact(), kSampleLevel);
  EXPECT_EQ(LevelRecord{}.ToNode().ToCompact(), "{\"r\":0,\"c\":0,\"l\":[],\"d\":[]}");
  EXPECT_EQ(LevelLineRecord{}.ToNode().ToCompact(), "{\"v\":[]}");
}

class DatasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) / (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "levels");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it; binary mode keeps the \r\n as written.
    std::ofstream(root_ / "levels" / "3.txt", std::ios::binary) << "row0\nrow1\r\nrow2\n";
    platform::TextResources::SetRoot(root_);
  }
  void TearDown() override {
    platform::TextResources::SetRoot({});
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(DatasTest, LoadPackSplitsTheResourceIntoRows) {
  Datas pack;
  const auto rows = pack.LoadPack("levels", 3);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "row1\r");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(pack.datas, "row0\nrow1\r\nrow2\n");
}

TEST_F(DatasTest, MissingPackGivesNoRows) {
  Datas pack;
  EXPECT_TRUE(pack.LoadPack("levels", 4).empty());
  EXPECT_TRUE(pack.LoadPack("../levels", 3).empty());
}

TEST(ShippedPacks, EveryOfferedRowIsValid) {
  // The game offers 60 beginner levels and 100 of every other pack; each must pass the validity test.
  const int offered[] = {60, 100, 100, 100, 100, 100};
  platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
  for (int pack = 0; pack < 6; ++pack) {
    Datas datas;
    const auto rows = datas.LoadPack("levels", pack);
    // Has to stop the test on failure, because the loop below indexes rows up to the offered
    // count. More rows are allowed: a final line feed alone adds an empty one, which would not be
    // valid.
    ASSERT_GE(rows.size(), static_cast<std::size_t>(offered[pack])) << "pack " << pack;
    for (int row = 0; row < offered[pack]; ++row) {
      EXPECT_TRUE(LevelText::IsValid(rows[static_cast<std::size_t>(row)])) << "pack " << pack << " row " << row;
    }
  }
  platform::TextResources::SetRoot({});
}

}  // namespace
}  // namespace tonepath
