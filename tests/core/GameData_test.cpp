/*
 * Loads levels into GameData and checks the board, dots, colours and win count it derives from
 * them. LoadLevel takes its text from the caller when the first argument is true, and otherwise
 * from the row or custom slot chosen by difficulty and cLevel. In test mode the level in testData
 * is used instead, but the text or stored row is still checked first. A refused load has to leave
 * the previous level in place. The stored-level tests redirect process-wide folders and
 * preferences, so their fixture must restore them.
 */
#include "core/GameData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/SaveStore.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextResources.h"

namespace tonepath {
namespace {

// A 5 x 5 level with two paths: one of three points from (0,0) to (2,0), one of two points from
// (0,1) to (0,2), with colours 1 and 2. It is written without spaces and in a fixed member order
// because one test compares it with the compact output character by character.
constexpr const char* kSampleLevel =
    "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0},{\"x\":2,\"y\":0}]},"
    "{\"v\":[{\"x\":0,\"y\":1},{\"x\":0,\"y\":2}]}],\"d\":[{\"b\":1},{\"b\":2}]}";

// Three two-point paths on a 6 x 6 board, dots at cells (0,k) and (5,k), with the given "d" member.
std::string ThreePaths(const std::string& colorList) {
  std::string text = "{\"r\":6,\"l\":[";
  for (int k = 0; k < 3; ++k) {
    text += std::string(k ? "," : "") + "{\"v\":[{\"x\":0,\"y\":" + std::to_string(k) + "},{\"x\":5,\"y\":" +
            std::to_string(k) + "}]}";
  }
  text += "]";
  // An empty argument leaves the "d" member out altogether, which is a different case from passing
  // "[]", a list that is present but has no entries.
  if (!colorList.empty()) text += ",\"d\":" + colorList;
  return text + "}";
}

// Returns the colours as start and end of path 0, then of path 1, then of path 2. A cell's index
// is x + y * 6, so path 2 is read from cells 12 and 17.
std::vector<int> DotsOfThreePaths(const GameData& model) {
  std::vector<int> dots;
  for (int k = 0; k < 3; ++k) {
    dots.push_back(model.DotColorData[static_cast<std::size_t>(k * 6)]);
    dots.push_back(model.DotColorData[static_cast<std::size_t>(5 + k * 6)]);
  }
  return dots;
}

TEST(GameData, PaletteAndStartValues) {
  const GameData model;
  // Entry 0 is fully transparent and stands for no colour, which leaves entries 1 to 16 for paths.
  EXPECT_EQ(model.colors.size(), 17u);
  EXPECT_EQ(model.colors[0], (platform::Color32{0, 0, 0, 0}));
  EXPECT_EQ(model.colors[1], (platform::Color32{237, 65, 52, 255}));
  EXPECT_EQ(model.colors[16], (platform::Color32{159, 179, 107, 255}));
  EXPECT_EQ(model.bsize, 6);
  EXPECT_EQ(model.pickColor, -1);
  EXPECT_EQ(model.totalLevel[0], 60);
  EXPECT_EQ(model.totalLevel[9], 100);
  // Instance hands out one shared object. The other tests build their own GameData, so what they
  // load does not reach each other.
  EXPECT_EQ(&GameData::Instance(), &GameData::Instance());
}

TEST(GameData, ResetLevelStatsClearsTheAttempt) {
  GameData model;
  model.tipUsed = 2;
  model.triesCount = 9;
  model.finishedStarsCount = 3;
  model.isWin = true;
  // The level number is set as well to show that the reset clears the attempt but keeps the chosen
  // level.
  model.cLevel = 7;
  model.ResetLevelStats();
  EXPECT_EQ(model.tipUsed + model.triesCount + model.finishedStarsCount, 0);
  EXPECT_FALSE(model.isWin);
  EXPECT_EQ(model.cLevel, 7);
}

TEST(GameData, LoadsTheSampleLevel) {
  GameData model;
  ASSERT_TRUE(model.LoadLevel(true, kSampleLevel, 0));
  // The parsed level is kept whole, including the middle points of the paths that never reach the
  // dot array.
  EXPECT_EQ(model.levelData.ToCompact(), kSampleLevel);
  EXPECT_EQ(model.bsize, 5);
  EXPECT_EQ(model.winLinkCount, 2);
  ASSERT_EQ(model.DotColorData.size(), 25u);
  EXPECT_EQ(model.ColorData, std::vector<std::int32_t>(25, 0));
  // Path 0 marks cells 0 and 2 with colour 1, and path 1 marks cells 5 and 10 with colour 2. Cell
  // 1 is the middle point of path 0 and stays 0.
  const std::vector<std::int32_t> dots = {1, 0, 1, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(model.DotColorData, dots);  // only the two ends of each path
  // The play arrays have one slot for each palette entry, not one for each pair, so a colour
  // number indexes them directly and slot 0 belongs to no path.
  EXPECT_EQ(model.paths.size(), 17u);
  EXPECT_EQ(model.linkedVorkets, std::vector<std::int32_t>(17, 0));
  EXPECT_EQ(model.dotPoses.Count(), 2);
  EXPECT_EQ(model.dotPoses[0]["v"].Count(), 3);
  EXPECT_TRUE(model.customColorsOK);
  EXPECT_EQ(model.customColorsCount, 2);
  EXPECT_EQ(model.dotColorsNew[1] + model.dotColorsNew[2], 2);
}

// A path without a colour entry falls back to its place plus one. If that leaves two paths with
// one colour, or an entry is outside 1 to 16, the whole list gives way to 1, 2, 3. For example,
// the list 3, 1 would give path 2 its place colour 3, which path 0 already has, so all are
// renumbered; with 5, 4 the colour 3 is free and the result is 5, 4, 3.
TEST(GameData, ColorListFallbacks) {
  const struct {
    const char* name;
    std::string text;
    std::vector<int> dots;  // both dots of paths 0, 1, 2
    // This flag does not tell whether the level's own list was used: it is also true after a
    // fallback to 1, 2, 3. It is false for entries that are strings or fractions, although their
    // converted values, such as 2 for 2.9, still colour the dots.
    bool colorsOK;
  } cases[] = {
      {"no list", ThreePaths(""), {1, 1, 2, 2, 3, 3}, true},
      {"valid list", ThreePaths("[{\"b\":7},{\"b\":16},{\"b\":1}]"), {7, 7, 16, 16, 1, 1}, true},
      {"a repeat", ThreePaths("[{\"b\":3},{\"b\":3},{\"b\":5}]"), {1, 1, 2, 2, 3, 3}, true},
      {"a zero", ThreePaths("[{\"b\":0},{\"b\":4},{\"b\":5}]"), {1, 1, 2, 2, 3, 3}, true},
      {"a seventeen", ThreePaths("[{\"b\":17},{\"b\":4},{\"b\":5}]"), {1, 1, 2, 2, 3, 3}, true},
      {"a missing b", ThreePaths("[{},{\"b\":4},{\"b\":5}]"), {1, 1, 2, 2, 3, 3}, true},
      {"fewer entries", ThreePaths("[{\"b\":9}]"), {9, 9, 2, 2, 3, 3}, true},
      {"fewer entries, one naming a later path's place", ThreePaths("[{\"b\":3},{\"b\":1}]"), {1, 1, 2, 2, 3, 3},
       true},
      {"fewer entries, one naming the next place", ThreePaths("[{\"b\":2}]"), {1, 1, 2, 2, 3, 3}, true},
      {"fewer entries, places free", ThreePaths("[{\"b\":5},{\"b\":4}]"), {5, 5, 4, 4, 3, 3}, true},
      {"no entries", ThreePaths("[]"), {1, 1, 2, 2, 3, 3}, true},
      {"not a list", ThreePaths("7"), {1, 1, 2, 2, 3, 3}, true},
      {"more entries", ThreePaths("[{\"b\":4},{\"b\":5},{\"b\":6},{\"b\":7}]"), {4, 4, 5, 5, 6, 6}, true},
      {"more entries, one bad", ThreePaths("[{\"b\":4},{\"b\":5},{\"b\":6},{\"b\":40}]"), {1, 1, 2, 2, 3, 3}, true},
      {"strings", ThreePaths("[{\"b\":\"5\"},{\"b\":\"6\"},{\"b\":\"7\"}]"), {5, 5, 6, 6, 7, 7}, false},
      {"fraction", ThreePaths("[{\"b\":2.9},{\"b\":4},{\"b\":5}]"), {2, 2, 4, 4, 5, 5}, false},
  };
  for (const auto& c : cases) {
    GameData model;
    ASSERT_TRUE(model.LoadLevel(true, c.text, 0)) << c.name;
    EXPECT_EQ(DotsOfThreePaths(model), c.dots) << c.name;
    EXPECT_EQ(model.customColorsOK, c.colorsOK) << c.name;
    // A list in use names a colour for every path, the one its dots wear.
    for (int k = 0; k < 3 && model.customColorsOK; ++k) {
      // After a fallback dotColors holds the replacement colours too, so a reader gets an entry
      // for each path even when the text had fewer or none. The loop is skipped when the flag is
      // false.
      EXPECT_EQ(model.dotColors[k]["b"].AsInt(), c.dots[static_cast<std::size_t>(2 * k)]) << c.name << " path " << k;
    }
  }
}

TEST(GameData, EmptyTextGivesAnEmptyBoardOfTheAskedSize) {
  GameData model;
  // The last argument sets the board size only when there is no text; otherwise the size comes
  // from the "r" member.
  ASSERT_TRUE(model.LoadLevel(true, "", 8));
  EXPECT_EQ(model.bsize, 8);
  EXPECT_EQ(model.DotColorData, std::vector<std::int32_t>(64, 0));
  EXPECT_EQ(model.ColorData.size(), 64u);
  EXPECT_EQ(model.winLinkCount, 0);
  // Unlike a level with paths, an empty board has no colour slots at all, so indexing paths or
  // linkedVorkets by colour needs a size check first.
  EXPECT_TRUE(model.paths.empty());
  EXPECT_TRUE(model.linkedVorkets.empty());
  EXPECT_EQ(model.dotPoses.Count(), 0);
}

TEST(GameData, UnreadableTextsLeaveTheModelAsItWas) {
  const char* cases[] = {
      "{\"r\":6,\"l\":[}",                          // does not parse
      "plain words",
      "{\"r\":\"six\",\"l\":[{\"v\":[]}]}",         // size not an integer
      "{\"r\":100000,\"l\":[{\"v\":[]}]}",          // a board no array should be made for
      "{\"r\":-3,\"l\":[{\"v\":[]}]}",
      "{\"l\":[{\"v\":[]}]}",
  };
  for (const char* text : cases) {
    GameData model;
    // A good level is loaded first so that a load that fails halfway would show as a changed size,
    // dot or count.
    ASSERT_TRUE(model.LoadLevel(true, kSampleLevel, 0));
    const auto dots = model.DotColorData;
    EXPECT_FALSE(model.LoadLevel(true, text, 0)) << text;
    EXPECT_EQ(model.bsize, 5) << text;
    EXPECT_EQ(model.DotColorData, dots) << text;
    EXPECT_EQ(model.winLinkCount, 2) << text;
  }
  GameData model;
  // The asked size has to pass a range check as well, before the arrays are allocated. The model
  // keeps its starting size of 6.
  EXPECT_FALSE(model.LoadLevel(true, "", 1000000));  // an empty board of an impossible size
  EXPECT_FALSE(model.LoadLevel(true, "", -1));
  EXPECT_EQ(model.bsize, 6);
}

// Each coordinate is checked on its own before the index is built. The point (2, 24) has a valid x
// but gives 2 + 24 * 5 = 122 on a board of 25 cells, and 1e300 does not fit an integer at all.
TEST(GameData, PointsOffTheBoardOrMissingAreNeverWritten) {
  const char* cases[] = {
      "{\"r\":5,\"l\":[{\"v\":[{\"x\":7,\"y\":0},{\"x\":0,\"y\":9}]}]}",
      "{\"r\":5,\"l\":[{\"v\":[{\"x\":-1,\"y\":0},{\"x\":4,\"y\":-1}]}]}",
      "{\"r\":5,\"l\":[{\"v\":[{\"x\":1e300,\"y\":0},{\"x\":-1e300,\"y\":1e300}]}]}",
      "{\"r\":5,\"l\":[{\"v\":[{\"x\":2,\"y\":24}]}]}",  // x + y * 5 would land far past the board
      "{\"r\":5,\"l\":[{\"v\":[]}]}",                    // a path with no point
      "{\"r\":5,\"l\":[{}]}",
      "{\"r\":5,\"l\":[7]}",
      "{\"r\":5,\"l\":[{\"v\":[\"a\",null]}]}",
  };
  for (const char* text : cases) {
    GameData model;
    ASSERT_TRUE(model.LoadLevel(true, text, 0)) << text;
    EXPECT_EQ(model.DotColorData, std::vector<std::int32_t>(25, 0)) << text;
    // An entry in "l" counts as a link to be joined even when it yields no dot, so the load
    // succeeds with a win count of 1.
    EXPECT_EQ(model.winLinkCount, 1) << text;
  }
  // A path of a single point puts its one dot there.
  GameData model;
  // The start and the end are the same point here, and 4 + 4 * 5 = 24 is the last cell of the
  // board.
  ASSERT_TRUE(model.LoadLevel(true, "{\"r\":5,\"l\":[{\"v\":[{\"x\":4,\"y\":4}]}]}", 0));
  EXPECT_EQ(model.DotColorData[24], 1);
}

TEST(GameData, NonFiniteNumbersInATestLevelStayInBounds) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // JSON text has no way to write NaN or infinity, so the level is built from nodes and handed
  // over through testData.
  platform::JsonNode level = platform::JsonNode::MakeObject();
  level.Set("r", platform::JsonNode::MakeNumber(6));
  // Set and Add return the node they stored, so points refers to the array inside level and the
  // loop fills it in place.
  platform::JsonNode& points = level.Set("l", platform::JsonNode::MakeArray())
                                   .Add(platform::JsonNode::MakeObject())
                                   .Set("v", platform::JsonNode::MakeArray());
  for (double x : {kNan, kInf}) {
    platform::JsonNode& point = points.Add(platform::JsonNode::MakeObject());
    point.Set("x", platform::JsonNode::MakeNumber(x));
    point.Set("y", platform::JsonNode::MakeNumber(-kInf));
  }
  level.Set("d", platform::JsonNode::MakeArray()).Add(platform::JsonNode::MakeObject()).Set("b",
                                                                                          platform::JsonNode::MakeNumber(kNan));
  GameData model;
  model.isTesting = true;
  model.testData = level;
  model.difficulty = 9;  // the stored level must still be valid: slot 0 is read (and empty here)
  // Slot 0 holds no valid level, so the load is refused even though testData is present. The next
  // call passes because an empty or unreadable stored level matters only when the first argument
  // is false.
  EXPECT_FALSE(model.LoadLevel(false, "", 0));
  ASSERT_TRUE(model.LoadLevel(true, "ignored in test mode", 0));
  EXPECT_EQ(model.bsize, 6);
  EXPECT_EQ(model.DotColorData, std::vector<std::int32_t>(36, 0));
  // A size that is not a number is refused, unlike a bad coordinate, which only loses its dot.
  level.Set("r", platform::JsonNode::MakeNumber(kNan));
  model.testData = level;
  EXPECT_FALSE(model.LoadLevel(true, "", 0));
  model.testData = platform::JsonNode{};
  ASSERT_TRUE(model.LoadLevel(true, "", 0));  // a null level: the 5 x 5 empty board
  EXPECT_EQ(model.bsize, 5);
  EXPECT_TRUE(model.dotColorsNew.empty());
}

TEST(GameData, RefusesMoreThanSixteenPaths) {
  std::string text = "{\"r\":12,\"l\":[";
  // The column wraps at 12, so each point stays on the board and only the number of paths is at
  // issue. Without a colour list the seventeenth path would need colour 17, one past the end of
  // the palette.
  for (int k = 0; k < 17; ++k) text += std::string(k ? "," : "") + "{\"v\":[{\"x\":" + std::to_string(k % 12) + ",\"y\":0}]}";
  text += "]}";
  GameData model;
  EXPECT_FALSE(model.LoadLevel(true, text, 0));
  EXPECT_EQ(model.bsize, 6);
}

// Gives each test its own data and save folders and points the process-wide stores at them.
class StoredLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep the folders apart when several tests run at the same
    // time.
    root_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
             std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "data" / "levels");
    // The file name 2 is the difficulty, and each line is one level. Row 0 ends in a carriage
    // return and newline, row 1 has the refused size 4, row 2 is the 6 x 6 level, and the final
    // newline leaves an empty row 3.
    std::ofstream(root_ / "data" / "levels" / "2", std::ios::binary)
        << kSampleLevel << "\r\n{\"r\":4,\"l\":[{\"v\":[]}]}\n" << ThreePaths("") << "\n";
    platform::TextResources::SetRoot(root_ / "data");
    platform::DataFolder::SetOverride(root_ / "save");
    platform::PlayerPrefs::ResetShared();
  }
  // The overrides are dropped before the folder is deleted, so later tests do not inherit paths
  // that no longer exist.
  void TearDown() override {
    platform::TextResources::SetRoot({});
    platform::DataFolder::SetOverride({});
    platform::PlayerPrefs::ResetShared();
    SaveStore::ResetForTests();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(StoredLevelTest, LoadsPackRowsAndCustomSlots) {
  GameData model;
  // GetLevelString returns the row's text without judging it: the size 4 is rejected only by
  // LoadLevel. Rows and packs that do not exist give an empty string.
  EXPECT_EQ(model.GetLevelString(1, 2), "{\"r\":4,\"l\":[{\"v\":[]}]}");
  EXPECT_EQ(model.GetLevelString(3, 2), "");   // the empty row after the final newline
  EXPECT_EQ(model.GetLevelString(50, 2), "");  // past the end of the pack
  EXPECT_EQ(model.GetLevelString(-1, 2), "");
  EXPECT_EQ(model.GetLevelString(0, 7), "");   // no such pack

  model.difficulty = 2;
  model.cLevel = 0;
  ASSERT_TRUE(model.LoadLevel(false, "", 0));  // the row's carriage return is skipped
  EXPECT_EQ(model.bsize, 5);
  model.cLevel = 2;
  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.bsize, 6);

  // An invalid row (size 4) and the empty last row are not loaded: the model keeps the previous level.
  for (int row : {1, 3, 99}) {
    model.cLevel = row;
    EXPECT_FALSE(model.LoadLevel(false, "", 0)) << row;
    EXPECT_EQ(model.bsize, 6);
    EXPECT_EQ(model.winLinkCount, 3);
  }

  // Difficulty 9 reads the custom slots in SaveStore instead of a pack file, with cLevel as the
  // slot. Slot 5 was not written and comes back empty.
  SaveStore::SaveCustomLevel(4, kSampleLevel);
  model.difficulty = 9;
  model.cLevel = 4;
  EXPECT_EQ(model.GetLevelString(4, 9), kSampleLevel);
  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.bsize, 5);
  EXPECT_EQ(model.GetLevelString(5, 9), "");
}

// A level built again (a restart, the next attempt) must come out as fresh as the first time, and a row
// that changed on disk must be read as it is now.
TEST_F(StoredLevelTest, LoadingAgainResetsThePlayAndReadsTheRowAsItIsNow) {
  GameData model;
  model.difficulty = 2;
  model.cLevel = 0;
  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  const platform::JsonNode firstLevel = model.levelData;
  const platform::JsonNode firstColors = model.dotColors;
  const std::vector<std::int32_t> firstDots = model.DotColorData;
  // Everything a game could have changed is spoiled, and the parsed nodes are replaced too, so the
  // second load passes only if it rebuilds all of it.
  model.ColorData.assign(model.ColorData.size(), 2);
  model.paths[1] = {0, 1, 2};
  model.linkedVorkets[1] = 1;
  model.levelData = platform::JsonNode::MakeArray();
  model.dotColors = platform::JsonNode::MakeArray();

  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.levelData, firstLevel);
  EXPECT_EQ(model.dotColors, firstColors);
  EXPECT_EQ(model.DotColorData, firstDots);
  EXPECT_EQ(model.ColorData, std::vector<std::int32_t>(25, 0));
  EXPECT_TRUE(model.paths[1].empty());
  EXPECT_EQ(model.linkedVorkets[1], 0);

  // Opening the stream truncates the old pack, and the temporary is closed at the end of this
  // statement, so the new row is on disk before the load. Its single colour entry gives path 0
  // colour 7, and the other two fall back to 2 and 3.
  std::ofstream(root_ / "data" / "levels" / "2", std::ios::binary) << ThreePaths("[{\"b\":7}]") << "\n";
  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.bsize, 6);
  EXPECT_EQ(DotsOfThreePaths(model), (std::vector<int>{7, 7, 2, 2, 3, 3}));
}

TEST_F(StoredLevelTest, TestModeStillNeedsAValidStoredLevel) {
  GameData model;
  model.isTesting = true;
  model.testData = platform::JsonNode::Parse(ThreePaths("")).value();
  model.difficulty = 2;
  model.cLevel = 1;  // invalid row
  // The test level is fine, but row 1 is not, and the stored row is checked before testData is
  // used. The model stays as constructed, with no dot array.
  EXPECT_FALSE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.bsize, 6);
  EXPECT_TRUE(model.DotColorData.empty());
  model.cLevel = 0;
  ASSERT_TRUE(model.LoadLevel(false, "", 0));
  EXPECT_EQ(model.bsize, 6);  // the test level, not the stored one
  EXPECT_EQ(model.winLinkCount, 3);
  EXPECT_TRUE(model.levelData.IsNull());  // the stored text was only checked, not taken
}

}  // namespace
}  // namespace tonepath
