/*
 * Builds small levels into the board view and checks what LinkDot leaves in the scene and in the
 * level model. PackRows supplies the rows the base fixture writes to disk, and a test picks one by
 * its index through Build, which clears the old board before Init makes the next. The model is one
 * shared instance, so board size, colours and dot data are read from it after a build. Cells,
 * links and dots are pooled and outlive a board, so tests tell shown objects from hidden ones.
 */
#include "board/LinkDot.h"

#include <gtest/gtest.h>

#include "board/BoardPicking.h"
#include "board/TouchDots.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/BoardSceneFixture.h"

namespace tonepath {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::SpriteRenderer;
using test::LevelText;

// Rows 0..7: one straight pair on boards of 5 to 12 cells a side.
// Row 8: 5 x 5 with two pairs and valid colour entries 5 and 9.
// Row 9: the same pairs with a repeated colour entry (the list is not used).
// Row 10: 5 x 5 whose second pair has a point off the board.
// Row 11: 7 x 7 with seven pairs, one per row, without colour entries.
// Row 12: the pairs of row 8 with one colour entry, 5, for two pairs.
std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  // Row index is n - 5, so Build(0) gives a 5 x 5 board and Build(7) a 12 x 12 one. New rows
  // belong at the end, because tests name rows by number.
  for (int n = 5; n <= 12; ++n) rows.push_back(LevelText(n, {{{0, 0}, {n - 1, 0}}}));
  const std::vector<std::vector<std::pair<int, int>>> twoPairs = {{{0, 0}, {1, 0}, {2, 0}}, {{0, 4}, {4, 4}}};
  rows.push_back(LevelText(5, twoPairs, {5, 9}));
  rows.push_back(LevelText(5, twoPairs, {3, 3}));
  rows.push_back(LevelText(5, {{{0, 0}, {1, 0}}, {{2, 2}, {7, 2}}}));
  std::vector<std::vector<std::pair<int, int>>> seven;
  for (int y = 0; y < 7; ++y) seven.push_back({{0, y}, {6, y}});
  rows.push_back(LevelText(7, seven));
  rows.push_back(LevelText(5, twoPairs, {5}));
  return rows;
}

class LinkDotTest : public test::BoardSceneFixture {
 protected:
  std::vector<std::string> PackRows() const override { return Rows(); }
  static Color32 ColourOf(const GameObject* object) {
    // A missing object answers a colour no test expects, so the comparison fails without following
    // a null.
    return object ? object->GetComponent<SpriteRenderer>()->color.ToColor32() : Color32{1, 2, 3, 4};
  }
  // The shown dot on a cell; a cell copy may still carry hidden dots given back by an earlier board.
  static const GameObject* DotOn(const GameObject* cell) {
    for (const auto& child : cell->children())
      if (child->name() == "dot" && child->activeSelf()) return child.get();
    return nullptr;
  }
  std::vector<GameObject*> Dots() const {
    std::vector<GameObject*> dots;
    for (SpriteRenderer* r : platform::FindObjectsOfType<SpriteRenderer>())
      if (r->gameObject().name() == "dot") dots.push_back(&r->gameObject());
    return dots;
  }
};

TEST_F(LinkDotTest, TheOverlayFollowsTheBoardSize) {
  const std::pair<int, float> table[] = {{5, 3.696f}, {6, 3.804f}, {7, 3.96f},  {8, 4.06f},
                                         {9, 4.184f}, {10, 4.166f}, {11, 4.248f}, {12, 4.23f}};
  for (const auto& [n, scale] : table) {
    Build(n - 5);
    ASSERT_EQ(model().bsize, n);
    // The sprite name counts one less than the cells a side: a 5 x 5 board shows gridBG4x4Image.
    const std::string expected = "gridBG" + std::to_string(n - 1) + "x" + std::to_string(n - 1) + "Image";
    ASSERT_TRUE(view.overlay->sprite);
    EXPECT_EQ(view.overlay->sprite->name(), expected);
    EXPECT_EQ(view.overlay->transform().localScale, platform::Vec3(scale, scale, scale)) << n;
    EXPECT_TRUE(view.overlay->gameObject().activeSelf());
    // Scaled by its table entry, each overlay covers the frame exactly.
    EXPECT_NEAR(view.overlay->bounds().width, view.frame->bounds().width, 1e-3f) << n;
  }
  EXPECT_EQ(linkDot().gridBG4x4Image->name(), "gridBG4x4Image");
  EXPECT_EQ(linkDot().gridBG11x11Image->name(), "gridBG11x11Image");
}

TEST_F(LinkDotTest, CellsSitOnTheirCentresWithTheirNamesAndMarkers) {
  Build(7);  // 12 x 12
  const int n = 12;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      GameObject* cell = linkDot().GetBgGO(x, y);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->name(), "bg" + std::to_string(x) + "_" + std::to_string(y));
      const platform::Vec2 centre = test::CellCentre(x, y, n);
      EXPECT_NEAR(cell->transform().position().x, centre.x, 1e-4f);
      EXPECT_NEAR(cell->transform().position().y, centre.y, 1e-4f);
      EXPECT_EQ(cell->GetComponent<TouchDots>()->tx, x);
      EXPECT_EQ(cell->GetComponent<TouchDots>()->ty, y);
      // Cells are fully transparent until a path colours them, yet they exist and are placed from
      // the start.
      EXPECT_EQ(ColourOf(cell), (Color32{0, 0, 0, 0}));
      EXPECT_EQ(cell->GetComponent<SpriteRenderer>()->sortingOrder, 1);
    }
  const GameObject* up = linkDot().GetLinkUGO(3, 4);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->name(), "linku3_4");
  // One link object serves each side of a cell and is turned into place: up is 90 degrees, down is
  // 270.
  EXPECT_FLOAT_EQ(up->transform().localEulerZ, 90.0f);
  EXPECT_EQ(linkDot().GetLinkRGO(3, 4)->name(), "linkr3_4");
  EXPECT_EQ(linkDot().GetLinkLGO(3, 4)->name(), "linkl3_4");
  EXPECT_EQ(linkDot().GetLinkDGO(3, 4)->name(), "linkd3_4");
  EXPECT_FLOAT_EQ(linkDot().GetLinkDGO(3, 4)->transform().localEulerZ, 270.0f);
  EXPECT_EQ(up->transform().localPosition, linkDot().GetBgGO(3, 4)->transform().localPosition);
  // Coordinates off the board must answer null. Without a range check, a row by row index for (12,
  // 0) would land on cell (0, 1).
  EXPECT_EQ(linkDot().GetBgGO(12, 0), nullptr);
  EXPECT_EQ(linkDot().GetLinkRGO(-1, 0), nullptr);
}

TEST_F(LinkDotTest, ThePointQueryHitsTheRightCellOfATwelveByTwelveBoard) {
  Build(7);
  Step();
  const int n = 12;
  // Just under half a cell, so the diagonal offsets test the four corners of each cell without
  // touching the edge shared with a neighbour. The 12 x 12 board has the smallest cells of the
  // pack.
  const float near = kBoardFrameUnits / n * 0.49f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const platform::Vec2 c = test::CellCentre(x, y, n);
      for (const platform::Vec2 offset : {platform::Vec2{0, 0}, platform::Vec2{near, near}, platform::Vec2{-near, -near},
                                          platform::Vec2{near, -near}, platform::Vec2{-near, near}}) {
        const auto picked = PickBoardCell(c + offset);
        ASSERT_TRUE(picked) << x << "," << y;
        EXPECT_EQ(*picked, (BoardCell{x, y}));
      }
    }
  // Points a hair beyond the right and bottom edges pick nothing, while one just inside the bottom
  // left corner does.
  EXPECT_FALSE(PickBoardCell({kBoardFrameUnits / 2 + 0.01f, 0.0f}));
  EXPECT_FALSE(PickBoardCell({0.0f, -kBoardFrameUnits / 2 - 0.01f}));
  EXPECT_TRUE(PickBoardCell({-kBoardFrameUnits / 2 + 0.01f, -kBoardFrameUnits / 2 + 0.01f}));
}

TEST_F(LinkDotTest, DotColoursComeFromValidColourEntriesOrFromThePairOrder) {
  struct Case {
    int row;
    int first;
    int second;
  };
  // A pair past the end of the entries keeps its place colour, visible, rather than none.
  const Case cases[] = {{8, 5, 9}, {9, 1, 2}, {11, 1, 2}, {12, 5, 2}};
  for (const Case& c : cases) {
    Build(c.row);
    const int n = model().bsize;
    const GameObject* a = DotOn(linkDot().GetBgGO(0, 0));
    ASSERT_NE(a, nullptr) << c.row;
    EXPECT_EQ(ColourOf(a), model().colors[static_cast<std::size_t>(c.first)]) << c.row;
    EXPECT_EQ(model().DotColorData[0], c.first);
    // The second pair starts at (0, 1) in row 11 and at (0, 4) in the other rows.
    const int secondY = c.row == 11 ? 1 : 4;
    const GameObject* b = DotOn(linkDot().GetBgGO(0, secondY));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ColourOf(b), model().colors[static_cast<std::size_t>(c.second)]) << c.row;
    // Dot data is stored row by row as x + y * n, so (0, 4) on a 5 x 5 board is entry 20.
    EXPECT_EQ(model().DotColorData[static_cast<std::size_t>(secondY * n)], c.second);
    EXPECT_EQ(a->transform().localScale, platform::Vec3(0.9f, 0.9f, 0.9f));
    // Above the cells, whose order is 1, so that a coloured cell does not cover its dot.
    EXPECT_EQ(a->GetComponent<SpriteRenderer>()->sortingOrder, 3);
  }
}

TEST_F(LinkDotTest, ResetRecordedClearsTheRecordedPairsAndARebuildInPlaceKeepsThem) {
  Build(11);
  model().recordedVorkets[2] = 1;
  model().recordedVorkets[5] = 1;
  // ClearData and Init are called directly here, not through Build, so that ResetLevelStats has no
  // part in the outcome.
  linkDot().ClearData();
  linkDot().Init(false, false);
  EXPECT_EQ(model().recordedVorkets[2], 1);
  EXPECT_EQ(model().recordedVorkets[5], 1);
  linkDot().ClearData();
  linkDot().Init(true, true);
  EXPECT_EQ(model().recordedVorkets, std::vector<int32_t>(model().linkedVorkets.size(), 0));
}

TEST_F(LinkDotTest, AnimateDotsPlaysTheOpenClip) {
  // The second pass reuses dots that have just played the clip, so it also shows that a dot taken
  // again without animation is back in Idle.
  for (const bool animate : {true, false}) {
    Build(11, true, animate);
    Step();
    const auto dots = Dots();
    // Seven pairs with two ends each; hidden dots left in the pool must not be counted.
    ASSERT_EQ(dots.size(), 14u);
    for (GameObject* dot : dots) {
      auto* animator = dot->GetComponent<platform::Animator>();
      EXPECT_EQ(animator->currentStateName(), animate ? "Open" : "Idle") << animate;
    }
    // Fifteen more frames of 1/30 s are half a second, enough for the clip to end.
    Step(15);
    for (GameObject* dot : dots)
      EXPECT_EQ(dot->transform().localScale, platform::Vec3(0.9f, 0.9f, 0.9f)) << "the clip ends at the dot's size";
  }
}

TEST_F(LinkDotTest, AfterClearDataTheGettersStillAnswerTheHiddenObjects) {
  Build(0);
  GameObject* cell = linkDot().GetBgGO(2, 3);
  GameObject* link = linkDot().GetLinkLGO(2, 3);
  linkDot().ClearData();
  // ClearData hides the objects but does not forget them: the same pointers come back, so callers
  // must check activeSelf and not only null.
  EXPECT_EQ(linkDot().GetBgGO(2, 3), cell);
  EXPECT_EQ(linkDot().GetLinkLGO(2, 3), link);
  EXPECT_FALSE(cell->activeSelf());
  EXPECT_FALSE(link->activeSelf());
}

TEST_F(LinkDotTest, APointOffTheBoardIsLeftOut) {
  Build(10);
  // Two pairs have four ends, and the one at (7, 2) is off the 5 x 5 board. Its partner at (2, 2)
  // is still placed.
  EXPECT_EQ(Dots().size(), 3u);
  EXPECT_NE(DotOn(linkDot().GetBgGO(2, 2)), nullptr);
}

// Counts the object itself and its whole subtree, hidden children included, so pooled copies that
// are not shown count too.
int CountObjects(const GameObject& object) {
  int count = 1;
  for (const auto& child : object.children()) count += CountObjects(*child);
  return count;
}

TEST_F(LinkDotTest, RebuildingWithWarmPoolsMakesNoObjectAndLargerBoardsGrowOnce) {
  const auto objectsInScene = [this] {
    int count = 0;
    for (const auto& root : engine.activeScene().roots()) count += CountObjects(*root);
    return count;
  };
  Build(2);  // 7 x 7: 49 cells and 196 links fit in the copies made ahead
  EXPECT_EQ(linkDot().pools.copiesMade(), 270);
  Build(7);  // 12 x 12 grows the lists
  const long afterGrowth = linkDot().pools.copiesMade();
  // A 12 x 12 board needs 144 cells and four links for each, 576. The remaining 20 copies are
  // neither.
  EXPECT_EQ(afterGrowth, 144 + 576 + 20);
  const int objects = objectsInScene();
  // Smaller boards between the large ones show that surplus copies are kept for the next large
  // board rather than destroyed.
  for (int row : {7, 0, 7, 11, 7}) {
    Build(row);
    Step();
    EXPECT_EQ(linkDot().pools.copiesMade(), afterGrowth) << row;
    EXPECT_EQ(objectsInScene(), objects) << "no object is made or destroyed by a warm build, row " << row;
  }
}

TEST_F(LinkDotTest, DayAndNightColourTheFrame) {
  linkDot().SwitchDayNightMode(true);
  EXPECT_EQ(view.frame->color.ToColor32(), (Color32{255, 255, 255, 255}));
  linkDot().SwitchDayNightMode(false);
  // Night mode darkens the frame but keeps it opaque.
  EXPECT_EQ(view.frame->color.ToColor32(), (Color32{38, 38, 38, 255}));
}

TEST_F(LinkDotTest, TheContainersAreHiddenUntilTheFirstBuild) {
  EXPECT_FALSE(view.inGameContainer->activeSelf());
  EXPECT_FALSE(view.container->activeSelf());
  Build(0);
  EXPECT_TRUE(view.inGameContainer->activeSelf());
  EXPECT_TRUE(view.container->activeSelf());
}

}  // namespace
}  // namespace tonepath
