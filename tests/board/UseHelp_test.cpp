#include "board/UseHelp.h"

#include <gtest/gtest.h>

#include "tests/board/BoardModelFixture.h"
#include "tests/board/BoardPlayFixture.h"

namespace tonepath {
namespace {

using test::LevelText;

// Row 0: 5 x 5 with four pairs, one per row 0..3, solutions straight along the row.
// Row 1: the same pairs with colour entries 4, 3, 2, 1.
// Row 2: two pairs along rows 0 and 4 with colour entries 5 and 9.
class UseHelpTest : public test::BoardPlayFixture {
 protected:
  static std::vector<std::vector<std::pair<int, int>>> Rows4() {
    std::vector<std::vector<std::pair<int, int>>> paths;
    for (int y = 0; y < 4; ++y) paths.push_back({{0, y}, {1, y}, {2, y}, {3, y}, {4, y}});
    return paths;
  }
  std::vector<std::string> PackRows() const override {
    return {LevelText(5, Rows4()), LevelText(5, Rows4(), {4, 3, 2, 1}),
            LevelText(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}}, {5, 9})};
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

TEST_F(UseHelpTest, ALevelWithColourEntriesOutOfOrderKnowsEachPairByItsColour) {
  Start(1);
  help->UseHelpNow();
  // Pair 0 has the colour of its entry, 4, on its dots; its solution is laid and joined under that colour.
  EXPECT_EQ(model().paths[4], RowCells(0));
  EXPECT_EQ(model().linkedVorkets[4], 1);
  EXPECT_EQ(model().recordedVorkets[4], 1);
  EXPECT_TRUE(model().paths[1].empty());
  EXPECT_EQ(LinkColour("linkr0_0"), Palette(4));
  EXPECT_EQ(model().ColorData[4], 4);
  help->UseHelpNow();
  EXPECT_EQ(model().paths[3], RowCells(1)) << "the second hint solves pair 1, colour 3";
  EXPECT_EQ(test::ModelFault(model(), true), "");
  EXPECT_EQ(hub.progress, (std::vector<int32_t>{25, 50}));
}

TEST_F(UseHelpTest, AHintedPairRedrawnByThePlayerCountsOnce) {
  Start(2);
  help->UseHelpNow();
  ASSERT_EQ(hub.progress.back(), 50);
  // The player draws pair 0 again along a detour: the hinted path gives way to it.
  Stroke({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 0}});
  EXPECT_EQ(model().linkedVorkets[5], 1);
  EXPECT_EQ(hub.progress.back(), 50) << "one pair of two is joined";
  EXPECT_FALSE(model().isWin);
  EXPECT_EQ(hub.finishes, 0);
  EXPECT_EQ(test::ModelFault(model(), true), "");
}

}  // namespace
}  // namespace tonepath
