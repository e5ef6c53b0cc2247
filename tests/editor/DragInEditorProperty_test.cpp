// Random strokes on grids of random sizes, seeded: after every release the drawing and what the editor
// keeps of it agree. The editor's cell colours equal the level model's; every stored path has two points
// or more, each a grid neighbour of the one before, and covers exactly the cells of its colour; the test
// button is on exactly while a path exists; the recorded text passes the editor's own check, with dots
// shown exactly at the ends of its paths.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "core/GlobalState.h"
#include "tests/editor/DrawingFault.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

class DragInEditorPropertyTest : public test::EditorSceneFixture {
 protected:
  void CheckInvariants(const std::string& context) { EXPECT_EQ(test::DrawingFault(*editor), "") << context; }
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
