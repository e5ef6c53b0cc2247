// Random strokes on grids of random sizes, seeded: after every release the drawing and what the editor
// keeps of it agree. The editor's cell colours equal the level model's; every stored path has two points
// or more, each a grid neighbour of the one before, and covers exactly the cells of its colour; the test
// button is on exactly while a path exists; the recorded text passes the editor's own check, with dots
// shown exactly at the ends of its paths.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "core/GlobalState.h"
#include "editor/LevelCheck.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

class DragInEditorPropertyTest : public test::EditorSceneFixture {
 protected:
  void CheckInvariants(const std::string& context) {
    SCOPED_TRACE(context);
    const int n = editor->gridSizeX;
    ASSERT_EQ(editor->colorData.size(), static_cast<std::size_t>(n * n));
    EXPECT_EQ(editor->colorData, GameData::Instance().ColorData);
    ASSERT_EQ(editor->paths.size(), 17u);
    EXPECT_TRUE(editor->paths[0].empty());

    bool anyPath = false;
    std::set<int> ends;
    for (int c = 1; c <= 16; ++c) {
      const auto& path = editor->paths[static_cast<std::size_t>(c)];
      int cellsOfColour = 0;
      for (std::int32_t v : editor->colorData) cellsOfColour += v == c ? 1 : 0;
      EXPECT_EQ(cellsOfColour, static_cast<int>(path.size())) << "colour " << c;
      if (path.empty()) continue;
      anyPath = true;
      EXPECT_GE(path.size(), 2u) << "colour " << c;
      for (std::size_t i = 0; i < path.size(); ++i) {
        const BoardCell p = path[i];
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < n && p.y < n);
        EXPECT_EQ(editor->colorData[static_cast<std::size_t>(p.x + p.y * n)], c);
        if (i > 0) {
          EXPECT_EQ(std::abs(p.x - path[i - 1].x) + std::abs(p.y - path[i - 1].y), 1) << "colour " << c;
        }
      }
      ends.insert(path.front().x + path.front().y * n);
      ends.insert(path.back().x + path.back().y * n);
    }
    EXPECT_EQ(TestButtonOn(), anyPath);
    std::set<int> dots;
    for (int i = 0; i < n * n; ++i) {
      if (DotShown(i % n, i / n)) dots.insert(i);
    }
    EXPECT_EQ(dots, ends);
    if (!anyPath) {
      EXPECT_TRUE(editor->tempLevel.IsNull());
      EXPECT_EQ(JsonText(), editor->textLevelMapEmpty);
      return;
    }
    const LevelCheck check = LevelCheck::OfText(JsonText());
    EXPECT_TRUE(check.ok()) << JsonText();
    EXPECT_EQ(check.size, n);
    const auto level = platform::JsonNode::Parse(JsonText());
    ASSERT_TRUE(level.has_value());
    for (int k = 0; k < (*level)["l"].Count(); ++k) {
      const platform::JsonNode& points = (*level)["l"][k]["v"];
      const int colour = (*level)["d"][k]["b"].AsInt();
      const auto& path = editor->paths[static_cast<std::size_t>(colour)];
      ASSERT_EQ(points.Count(), static_cast<int>(path.size())) << "path " << k;
      for (int end : {0, points.Count() - 1}) {
        const int cell = points[end]["x"].AsInt() + points[end]["y"].AsInt() * n;
        EXPECT_TRUE(dots.count(cell)) << "a dot at each end of path " << k;
      }
    }
  }
};

TEST_F(DragInEditorPropertyTest, RandomStrokesKeepTheDrawingAndItsRecordInAgreement) {
  std::mt19937 random(20260101);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 12; ++round) {
    // A new size: at once when the grid is empty, else through the question.
    const int sizeSteps = below(8);
    for (int s = 0; s < sizeSteps; ++s) {
      editor->GridSizeNext();
      if (GlobalState::editorDialog == EditorDialog::GridChangeInEditor) editor->GridSizeNextConfirm();
    }
    CheckInvariants("round " + std::to_string(round) + " on a fresh grid");
    const int n = editor->gridSizeX;
    for (int stroke = 0; stroke < 30; ++stroke) {
      editor->ClickDotColor(1 + below(6));
      int x = below(n);
      int y = below(n);
      drag->OnMouseDownNew(CellPoint(x, y));
      const int moves = below(12);
      for (int m = 0; m < moves; ++m) {
        // Mostly steps to a neighbour, sometimes a jump anywhere or a diagonal.
        const int kind = below(10);
        if (kind < 7) {
          const int dir = below(4);
          x = std::clamp(x + (dir == 0) - (dir == 1), 0, n - 1);
          y = std::clamp(y + (dir == 2) - (dir == 3), 0, n - 1);
        } else if (kind < 9) {
          x = below(n);
          y = below(n);
        } else {
          x = std::clamp(x + 1, 0, n - 1);
          y = std::clamp(y + 1, 0, n - 1);
        }
        drag->OnMouseDragNew(CellPoint(x, y));
      }
      drag->OnMouseUpNew(CellPoint(x, y));
      CheckInvariants("round " + std::to_string(round) + ", stroke " + std::to_string(stroke) + ", size " +
                      std::to_string(n));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tonepath
