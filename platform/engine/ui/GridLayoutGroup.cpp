/*
 * Places the active children of an object in a centred grid by overwriting their anchors and
 * offsets. LateUpdate repeats the layout each frame, so positions set on the children by other
 * code do not last.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

void GridLayoutGroup::LateUpdate() { LayoutNow(); }

void GridLayoutGroup::LayoutNow() {
  std::vector<GameObject*> cells;
  for (const auto& child : gameObject().children()) {
    if (child->activeSelf()) cells.push_back(child.get());
  }
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  // At least 1, as it is a divisor below.
  const int fixed = std::max(1, constraintCount);
  // Rounds up: 5 children in 2 columns need (5 + 1) / 2 = 3 rows. The fixed count holds even with
  // fewer children, so a part-filled row still starts at the full grid's left edge.
  const int columns = constraint == Constraint::FixedColumnCount ? fixed : (count + fixed - 1) / fixed;
  const int rows = constraint == Constraint::FixedColumnCount ? (count + fixed - 1) / fixed : fixed;
  const Rect area = transform().rectInParent();
  const float gridW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float gridH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  // Children's offsets are from the lower-left corner of this rectangle: centre the grid in it.
  const float left = (area.width - gridW) * 0.5f;
  const float top = (area.height + gridH) * 0.5f;
  for (int i = 0; i < count; ++i) {
    // Fixed columns fill row by row, fixed rows column by column.
    const int col = constraint == Constraint::FixedColumnCount ? i % columns : i / rows;
    const int row = constraint == Constraint::FixedColumnCount ? i / columns : i % rows;
    const float x = left + static_cast<float>(col) * (cellSize.x + spacing.x);
    const float y = top - static_cast<float>(row) * (cellSize.y + spacing.y);
    Transform& t = cells[static_cast<size_t>(i)]->transform();
    t.anchorMin = t.anchorMax = Vec2{0, 0};
    // y is the cell's top edge, as y grows upward. With cells of 100, no spacing, 2 columns and 3
    // rows in a 400 x 400 area, left is 100 and top 350, so the fourth child spans (200, 150) to
    // (300, 250).
    t.offsetMin = Vec2{x, y - cellSize.y};
    t.offsetMax = Vec2{x + cellSize.x, y};
  }
}

}  // namespace platform
