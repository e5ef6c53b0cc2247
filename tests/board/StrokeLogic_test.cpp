/*
 * Feeds presses, moves and releases straight into the stroke logic on a 5 x 5 board with two
 * pairs, and checks both the effects it returns and what it leaves in the model. The model is one
 * shared instance, while the logic object keeps stroke state of its own, so the two have to be
 * reset together before each fresh scenario. The table tests do that inside their loops, because
 * some scenarios end with the stroke still held.
 */
#include "board/StrokeLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/GameData.h"
#include "tests/board/BoardModelFixture.h"

namespace tonepath {
namespace {

using stroke::CellCleared;
using stroke::LinkColoured;
using stroke::MoveCounted;
using stroke::PairJoined;
using stroke::ToneStarted;
using stroke::WinCheckDue;

// 5 x 5:  row 4  . . . . .
//         row 3  . . . . .
//         row 2  2 . . . 2
//         row 1  . . . . .
//         row 0  1 . . . 1
const std::vector<test::Pair> kTwoRows = {{{0, 0}, {4, 0}}, {{0, 2}, {4, 2}}};

template <class Effect>
int Count(const std::vector<StrokeEffect>& effects) {
  return static_cast<int>(std::count_if(effects.begin(), effects.end(),
                                        [](const StrokeEffect& e) { return std::holds_alternative<Effect>(e); }));
}

// Compares the whole effect, not just its kind: ToneStarted{1, 3} is not found when only
// ToneStarted{1, 2} was sent.
template <class Effect>
bool Has(const std::vector<StrokeEffect>& effects, const Effect& wanted) {
  return std::find(effects.begin(), effects.end(), StrokeEffect{wanted}) != effects.end();
}

class StrokeLogicTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetModel(5, kTwoRows); }

  // Plays press, moves and (when asked) release, and keeps every effect in order.
  std::vector<StrokeEffect> Play(const std::vector<BoardCell>& cells, bool release = true) {
    // Needs at least one cell, because the first is the press; a single cell means a press without
    // moves. Without the release the stroke stays held, so a test can look at the model in
    // mid-stroke.
    std::vector<StrokeEffect> all;
    auto keep = [&](const std::vector<StrokeEffect>& effects) { all.insert(all.end(), effects.begin(), effects.end()); };
    keep(logic.Press(model(), cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i) keep(logic.Move(model(), cells[i]));
    if (release) keep(logic.Release(model()));
    return all;
  }
  // Joins a pair only in rows 0 and 2, whose dots lie at columns 0 and 4. It ends with a release,
  // so the next press starts a new stroke.
  void JoinRow(int32_t row) { Play({{0, row}, {1, row}, {2, row}, {3, row}, {4, row}}); }

  static GameData& model() { return GameData::Instance(); }
  // Colours count from 1 in the order of kTwoRows, so Path(1) is the pair in row 0 and Path(2) the
  // pair in row 2.
  static std::vector<int32_t> Path(int32_t colour) { return model().paths[static_cast<std::size_t>(colour)]; }
  // Ids run along each row from the bottom one up: (2, 1) is 2 + 1 * 5 = 7. The bare numbers in
  // the path tables below are these ids.
  static int32_t Id(int32_t x, int32_t y) { return x + y * 5; }
  static int32_t ColourAt(int32_t x, int32_t y) { return model().ColorData[static_cast<std::size_t>(Id(x, y))]; }

  StrokeLogic logic;
};

TEST_F(StrokeLogicTest, PressAndReleaseOnADotCountsNothingAndChecksNothing) {
  const auto effects = Play({{0, 0}});
  EXPECT_EQ(Path(1), std::vector<int32_t>{Id(0, 0)});
  EXPECT_EQ(model().ColorData[0], 1);
  EXPECT_EQ(model().triesCount, 0);
  EXPECT_TRUE(Has(effects, ToneStarted{1, 0}));
  EXPECT_EQ(Count<MoveCounted>(effects), 0);
  EXPECT_EQ(Count<WinCheckDue>(effects), 0);
  EXPECT_FALSE(model().isHolding);
}

TEST_F(StrokeLogicTest, DragOntoThePartnerJoinsThePairWithOneMove) {
  const auto effects = Play({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(Path(1), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(model().triesCount, 1);
  EXPECT_EQ(Count<MoveCounted>(effects), 1);
  EXPECT_TRUE(Has(effects, PairJoined{1, 4}));
  // Five cells have four links, each named by the cell the path leaves, so cell 4 gets none.
  for (int32_t x = 0; x < 4; ++x) EXPECT_TRUE(Has(effects, LinkColoured{x, LinkSide::right, 1})) << x;
  EXPECT_EQ(model().linkedVorkets[1], 1);
  EXPECT_EQ(model().recordedVorkets[1], 1);
  EXPECT_EQ(model().pickColor, 0);
  EXPECT_EQ(Count<WinCheckDue>(effects), 1);
  // Tones rise with the path: the dot, then steps 1 to 3, then the join's own step.
  EXPECT_TRUE(Has(effects, ToneStarted{1, 3}));
}

struct RefusedMove {
  const char* name;
  std::vector<BoardCell> cells;
  std::vector<int32_t> pathAfter;
};

TEST_F(StrokeLogicTest, MovesThatAreNotFourNeighboursOfTheEndAreRefused) {
  // After a refused move the path's end stays where it was, so in the third case (1, 0) is still a
  // neighbour of (0, 0) and is accepted. In the last case the path 0, 5, 6, 1 returns to its own
  // start dot and falls back to that dot instead of joining.
  const RefusedMove cases[] = {
      {"diagonal", {{0, 0}, {1, 1}}, {0}},
      {"skip one cell", {{0, 0}, {2, 0}}, {0}},
      {"diagonal then a neighbour of the end", {{0, 0}, {1, 1}, {1, 0}}, {0, 1}},
      {"another colour's free dot", {{0, 0}, {0, 1}, {0, 2}}, {0, 5}},
      {"the start dot itself is not the partner", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0}},
  };
  for (const auto& c : cases) {
    test::ResetModel(5, kTwoRows);
    logic = StrokeLogic{};
    Play(c.cells, false);
    EXPECT_EQ(Path(1), c.pathAfter) << c.name;
    EXPECT_EQ(model().triesCount, 1) << c.name << ": the first new cell counts even when refused";
  }
}

struct Backtrack {
  const char* name;
  std::vector<BoardCell> cells;
  std::vector<int32_t> pathAfter;
  std::vector<int32_t> clearedCells;
};

TEST_F(StrokeLogicTest, BacktrackingShortensTheHeldPath) {
  // Cells are cleared from the path's end backwards, and the order is checked. In the last case
  // the path is 0, 1, 2, 7, 6 when the pointer touches 1, so 6, 7 and 2 go in that order and 0, 1
  // remain.
  const Backtrack cases[] = {
      {"one step back", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, {0, 1}, {2}},
      {"step by step", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}}, {0, 1}, {3, 2}},
      {"onto the start dot", {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}}, {0}, {2, 1}},
      // The path turned back on itself: the touched cell neighbours the end, everything after it goes.
      {"loop closes on an earlier cell", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0}, {1, 6, 5}},
      {"loop onto a middle cell", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, {0, 1}, {6, 7, 2}},
  };
  for (const auto& c : cases) {
    test::ResetModel(5, kTwoRows);
    logic = StrokeLogic{};
    const auto effects = Play(c.cells, false);
    EXPECT_EQ(Path(1), c.pathAfter) << c.name;
    std::vector<int32_t> cleared;
    for (const auto& e : effects)
      if (auto* cc = std::get_if<CellCleared>(&e)) cleared.push_back(cc->cell);
    EXPECT_EQ(cleared, c.clearedCells) << c.name;
    for (int32_t cell : c.clearedCells) EXPECT_EQ(model().ColorData[static_cast<std::size_t>(cell)], 0) << c.name;
    // The link out of the new end is cleared.
    const int32_t end = c.pathAfter.back();
    // In the first loop case the path left cell 0 upwards to 5, yet the right link must be
    // reported cleared too, so the effect is not limited to the side the path used.
    EXPECT_TRUE(Has(effects, LinkColoured{end, LinkSide::right, 0})) << c.name;
    EXPECT_TRUE(model().isHolding) << c.name;
  }
}

TEST_F(StrokeLogicTest, RunningIntoAJoinedPathCutsItAndEntersOnTheNextEvent) {
  JoinRow(2);
  ASSERT_EQ(model().linkedVorkets[2], 1);
  // Row 2 holds ids 10 to 14. Entering at (2, 2), id 12, leaves colour 2 with 10 and 11, and the
  // pair is no longer joined.
  Play({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, false);
  EXPECT_EQ(Path(2), (std::vector<int32_t>{Id(0, 2), Id(1, 2)}));
  EXPECT_EQ(model().linkedVorkets[2], 0);
  EXPECT_EQ(model().recordedVorkets[2], 0);
  EXPECT_EQ(ColourAt(2, 2), 0);
  EXPECT_EQ(ColourAt(3, 2), 0);
  EXPECT_EQ(Path(1).back(), Id(2, 1)) << "the held path does not enter in the cutting event";
  EXPECT_EQ(logic.idLast, -1);

  // A move repeated on the same cell is normally ignored. The -1 in idLast lets this second sample
  // of (2, 2) through, and now the cut cell is free to enter.
  logic.Move(model(), BoardCell{2, 2});
  EXPECT_EQ(Path(1).back(), Id(2, 2));
  EXPECT_EQ(ColourAt(2, 2), 1);
}

// Unlike a middle cell, a dot of a joined path cannot be cut: colour 1 stops at (0, 1), id 5, and
// row 2 stays whole.
TEST_F(StrokeLogicTest, RunningOntoAnotherColoursDotChangesNothing) {
  JoinRow(2);
  const auto effects = Play({{0, 0}, {0, 1}, {0, 2}}, false);
  EXPECT_EQ(Path(2).size(), 5u);
  EXPECT_EQ(model().linkedVorkets[2], 1);
  EXPECT_EQ(Path(1), (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(Count<CellCleared>(effects), 0);
}

TEST_F(StrokeLogicTest, PressingAJoinedPath) {
  struct Case {
    const char* name;
    BoardCell press;
    std::vector<int32_t> pathAfter;
    int32_t tone;
  };
  // The tone is the index of the path's last cell. Pressing the middle keeps three cells, so tone
  // 2; pressing either dot restarts the path from that dot alone, so tone 0.
  const Case cases[] = {
      {"middle cell", {2, 2}, {Id(0, 2), Id(1, 2), Id(2, 2)}, 2},
      {"first dot", {0, 2}, {Id(0, 2)}, 0},
      {"last dot", {4, 2}, {Id(4, 2)}, 0},
  };
  for (const auto& c : cases) {
    test::ResetModel(5, kTwoRows);
    logic = StrokeLogic{};
    JoinRow(2);
    const auto effects = logic.Press(model(), c.press);
    EXPECT_EQ(Path(2), c.pathAfter) << c.name;
    EXPECT_EQ(model().linkedVorkets[2], 0) << c.name;
    EXPECT_EQ(model().recordedVorkets[2], 0) << c.name;
    EXPECT_EQ(model().pickColor, 2) << c.name;
    EXPECT_TRUE(model().isHolding) << c.name;
    EXPECT_TRUE(Has(effects, ToneStarted{2, c.tone})) << c.name;
    EXPECT_EQ(model().ColorData[static_cast<std::size_t>(CellId(c.press, 5))], 2) << c.name;
  }
}

TEST_F(StrokeLogicTest, EventsThatAreIgnored) {
  // An empty cell or no cell starts nothing.
  logic.Press(model(), BoardCell{2, 3});
  EXPECT_FALSE(model().isHolding);
  logic.Press(model(), std::nullopt);
  EXPECT_FALSE(model().isHolding);
  // Column 7 is off the board, though 7 + 1 * 5 = 12 would be a valid id, so the id alone cannot
  // show that the cell is outside.
  logic.Press(model(), BoardCell{7, 1});
  EXPECT_FALSE(model().isHolding);
  logic.Release(model());

  // A second press while holding, and a move repeated on the same cell.
  logic.Press(model(), BoardCell{0, 0});
  logic.Move(model(), BoardCell{1, 0});
  EXPECT_TRUE(logic.Press(model(), BoardCell{0, 2}).empty());
  EXPECT_TRUE(logic.Move(model(), BoardCell{1, 0}).empty());
  EXPECT_EQ(Path(1).size(), 2u);

  // A won level ignores everything.
  logic.Release(model());
  // Set directly, so that no winning board has to be drawn. The press below is on a dot and would
  // otherwise start a stroke.
  model().isWin = true;
  EXPECT_TRUE(logic.Press(model(), BoardCell{0, 2}).empty());
  EXPECT_FALSE(model().isHolding);
}

TEST_F(StrokeLogicTest, ReleaseChecksTheWinOnlyAfterAMoveOrAJoin) {
  struct Case {
    const char* name;
    std::vector<BoardCell> cells;
    int winChecks;
  };
  // The refused jump to (2, 2) leaves the path unchanged but still counts as a move, so the
  // release asks for a check. A join, which also counts a move, asks for one check and not two.
  const Case cases[] = {
      {"press only", {{0, 0}}, 0},
      {"press on an empty cell", {{2, 3}}, 0},
      {"a refused move still counts", {{0, 0}, {2, 2}}, 1},
      {"a join", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1},
  };
  for (const auto& c : cases) {
    test::ResetModel(5, kTwoRows);
    logic = StrokeLogic{};
    EXPECT_EQ(Count<WinCheckDue>(Play(c.cells)), c.winChecks) << c.name;
  }
}

// Stands outside the fixture because the counting mode is given to the constructor, so it resets
// the model itself.
TEST(StrokeLogicEditorTest, ThePressCountsTheStrokeAndTheMoveCountsNothing) {
  test::ResetModel(5, kTwoRows);
  StrokeLogic logic{StrokeCounting::editorTest};
  auto& model = GameData::Instance();
  logic.Press(model, BoardCell{0, 0});
  EXPECT_EQ(model.triesCount, 1);
  const auto& effects = logic.Move(model, BoardCell{1, 0});
  EXPECT_EQ(Count<MoveCounted>(effects), 0);
  EXPECT_EQ(model.triesCount, 1);
  // Without this release the next press would be ignored because a stroke is held, and the empty
  // cell would not be tested.
  logic.Release(model);
  logic.Press(model, BoardCell{2, 4});  // empty cell: no stroke, no count
  EXPECT_EQ(model.triesCount, 1);
}

}  // namespace
}  // namespace tonepath
