#include "board/TouchDotsCenter.h"

#include <gtest/gtest.h>

#include "tests/board/BoardPlayFixture.h"

namespace tonepath {
namespace {

using test::LevelText;

constexpr platform::Color32 kClear{0, 0, 0, 0};

std::vector<std::vector<std::pair<int, int>>> RowPairs(int n, int pairs) {
  std::vector<std::vector<std::pair<int, int>>> paths;
  for (int y = 0; y < pairs; ++y) {
    std::vector<std::pair<int, int>> line;
    for (int x = 0; x < n; ++x) line.push_back({x, y});
    paths.push_back(line);
  }
  return paths;
}

// Row 0: 5 x 5, two pairs along rows 0 and 2. Row 1: 5 x 5, five pairs, one per row.
// Row 2: 5 x 5, two pairs along rows 0 and 1.
class TouchDotsCenterTest : public test::BoardPlayFixture {
 protected:
  std::vector<std::string> PackRows() const override {
    return {LevelText(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}),
            LevelText(5, RowPairs(5, 5)), LevelText(5, RowPairs(5, 2))};
  }
};

TEST_F(TouchDotsCenterTest, ADragThatJoinsAPairColoursItsLinksCountsOneMoveAndChecksTheWin) {
  Start(0);
  StrokeRow(0, 0, 4);
  for (const char* link : {"linkr0_0", "linkr1_0", "linkr2_0", "linkr3_0"}) EXPECT_EQ(LinkColour(link), Palette(1)) << link;
  EXPECT_EQ(LinkColour("linkr4_0"), kClear);
  EXPECT_EQ(LinkColour("linku0_0"), kClear);
  EXPECT_EQ(hub.tries, std::vector<int32_t>{1});
  EXPECT_EQ(hub.progress, std::vector<int32_t>{50});
  EXPECT_EQ(model().linkedVorkets[1], 1);
  EXPECT_EQ(hub.finishes, 0);
}

TEST_F(TouchDotsCenterTest, StrokesThatChangeNothingAreNotChecked) {
  Start(0);
  Stroke({{0, 0}});         // press and release on a dot
  Stroke({{2, 3}, {2, 4}});  // press on an empty cell
  EXPECT_TRUE(hub.tries.empty());
  EXPECT_TRUE(hub.progress.empty());
  EXPECT_EQ(model().triesCount, 0);
}

TEST_F(TouchDotsCenterTest, BacktrackingAndCuttingClearTheLinksOfRemovedCells) {
  Start(0);
  StrokeRow(2, 0, 4);
  ASSERT_EQ(LinkColour("linkr2_2"), Palette(2));
  // Colour 1 goes up column 2 into the joined path of colour 2 and cuts it at (2, 2).
  Stroke({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
  EXPECT_EQ(LinkColour("linkr1_2"), kClear) << "the link into the cut cell";
  EXPECT_EQ(LinkColour("linkr2_2"), kClear);
  EXPECT_EQ(LinkColour("linkr0_2"), Palette(2));
  EXPECT_EQ(model().linkedVorkets[2], 0);
  EXPECT_EQ(LinkColour("linku2_0"), Palette(1));
  EXPECT_EQ(LinkColour("linku2_1"), kClear) << "the held path entered nothing in the cutting event";

  center->OnMouseDownNew(test::CellCentre(2, 1, 5));  // the end of colour 1's path
  center->OnMouseOverNew(test::CellCentre(2, 0, 5));  // one step back
  center->OnMouseUpNew();
  EXPECT_EQ(LinkColour("linku2_0"), kClear);
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(hub.tries, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TouchDotsCenterTest, JoiningEveryPairWinsAndOpensTheFinishScreen) {
  Start(1);
  for (int y = 0; y < 5; ++y) StrokeRow(y, 0, 4);
  EXPECT_TRUE(model().isWin);
  EXPECT_EQ(hub.finishes, 1);
  EXPECT_EQ(hub.progress, (std::vector<int32_t>{20, 40, 60, 80, 100}));
  EXPECT_EQ(model().finishedStarsCount, 3);
  EXPECT_EQ(SaveStore::levelStatesBeginner[1], 3);
  EXPECT_EQ(SaveStore::levelScoresBeginner[1], 5);
  EXPECT_EQ(GlobalState::winStat1, 1);
  EXPECT_EQ(center->threeStarTries, 5);
  // A won level ignores the pointer.
  Stroke({{0, 0}, {0, 1}});
  EXPECT_EQ(model().triesCount, 5);
  EXPECT_EQ(model().paths[1].size(), 5u);
}

}  // namespace
}  // namespace tonepath
