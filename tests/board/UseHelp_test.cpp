#include "board/UseHelp.h"

#include <gtest/gtest.h>

#include "tests/board/BoardPlayFixture.h"

namespace tonepath {
namespace {

using test::LevelText;

// Row 0: 5 x 5 with four pairs, one per row 0..3, solutions straight along the row.
// Row 1: the same pairs with colour entries 4, 3, 2, 1.
class UseHelpTest : public test::BoardPlayFixture {
 protected:
  static std::vector<std::vector<std::pair<int, int>>> Rows4() {
    std::vector<std::vector<std::pair<int, int>>> paths;
    for (int y = 0; y < 4; ++y) paths.push_back({{0, y}, {1, y}, {2, y}, {3, y}, {4, y}});
    return paths;
  }
  std::vector<std::string> PackRows() const override {
    return {LevelText(5, Rows4()), LevelText(5, Rows4(), {4, 3, 2, 1})};
  }
  std::vector<int32_t> RowCells(int y) const {
    std::vector<int32_t> cells;
    for (int x = 0; x < 5; ++x) cells.push_back(x + y * 5);
    return cells;
  }
};

TEST_F(UseHelpTest, TheFirstHintLaysColourOneAndCountsAHintAndAMove) {
  Start(0);
  help->UseHelpNow();
  EXPECT_EQ(model().paths[1], RowCells(0));
  EXPECT_EQ(model().linkedVorkets[1], 1);
  EXPECT_EQ(model().recordedVorkets[1], 1);
  EXPECT_EQ(model().ColorData[0], 0) << "the start dot keeps 0";
  EXPECT_EQ(model().ColorData[4], 1);
  EXPECT_EQ(LinkColour("linkr3_0"), Palette(1));
  EXPECT_EQ(model().tipUsed, 1);
  EXPECT_EQ(model().triesCount, 1);
  EXPECT_EQ(hub.tries, std::vector<int32_t>{1});
  EXPECT_EQ(hub.helpNotes, std::vector<int32_t>{1});
  EXPECT_EQ(hub.helpCounts, std::vector<int32_t>{1});
  EXPECT_EQ(hub.progress, std::vector<int32_t>{25});
}

TEST_F(UseHelpTest, AHintReplacesThePlayersPathsAndErasesUnrecordedOnes) {
  Start(0);
  StrokeRow(0, 0, 4);                                 // colour 1 joined by the player
  Stroke({{0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {4, 2}});  // colour 3 joined by a detour
  Stroke({{0, 1}, {1, 1}});                           // colour 2 started
  help->UseHelpNow();
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(model().paths[static_cast<std::size_t>(c)], RowCells(c - 1)) << c;
    EXPECT_EQ(model().linkedVorkets[static_cast<std::size_t>(c)], 1) << c;
  }
  EXPECT_TRUE(model().paths[4].empty());
  EXPECT_EQ(LinkColour("linku1_2"), platform::Color32(0, 0, 0, 0)) << "the detour is gone";
  EXPECT_EQ(model().tipUsed, 1);
  EXPECT_EQ(model().triesCount, 4);
  EXPECT_EQ(hub.progress.back(), 75);
}

TEST_F(UseHelpTest, AHintThatSolvesTheLastPairWinsAtOnce) {
  Start(0);
  for (int y : {0, 1, 2}) StrokeRow(y, 0, 4);
  help->UseHelpNow();
  EXPECT_TRUE(model().isWin);
  EXPECT_EQ(hub.finishes, 1);
  // Three strokes and one hint: tries 3 + 1 + 1.
  EXPECT_EQ(SaveStore::levelScoresBeginner[0], 5);
  EXPECT_TRUE(SaveStore::levelUsedHelpBeginner[0]);
}

TEST_F(UseHelpTest, HintsCountTwiceInTheTries) {
  Start(0);
  for (int i = 0; i < 3; ++i) help->UseHelpNow();
  // Four strokes that change nothing lasting: each presses a dot of colour 4 and moves once.
  for (int i = 0; i < 4; ++i) Stroke({{0, 3}, {1, 3}, {0, 3}});
  EXPECT_EQ(model().triesCount, 7);
  help->UseHelpNow();  // the fourth hint solves colour 4
  ASSERT_TRUE(model().isWin);
  EXPECT_EQ(SaveStore::levelScoresBeginner[0], 8 + 4);
  EXPECT_EQ(model().finishedStarsCount, 1);
}

TEST_F(UseHelpTest, ALaidPathsStartDotCannotBeBacktrackedOnto) {
  Start(0);
  help->UseHelpNow();
  center->OnMouseDownNew(test::CellCentre(2, 0, 5));  // the middle of the laid path
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1, 2}));
  center->OnMouseOverNew(test::CellCentre(1, 0, 5));
  center->OnMouseOverNew(test::CellCentre(0, 0, 5));
  center->OnMouseUpNew();
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1})) << "the start dot has no path colour";
}

TEST_F(UseHelpTest, LinksOfALevelWithColourEntriesTakeTheEntrysColour) {
  Start(1);
  help->UseHelpNow();
  EXPECT_EQ(model().paths[1], RowCells(0));
  EXPECT_EQ(LinkColour("linkr0_0"), Palette(4));
}

}  // namespace
}  // namespace tonepath
