#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace platform {

// Lays the active children of its object out in cells of cellSize, row by row from the upper left,
// with constraintCount cells to a row (or to a column, with FixedRowCount), separated by spacing.
// The whole grid is centred in the object's rectangle. It lays out once a frame and on LayoutNow().
class GridLayoutGroup : public Cloneable<GridLayoutGroup, Behaviour> {
 public:
  enum class Constraint { FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::FixedColumnCount;
  int constraintCount = 1;

  void LayoutNow();
  void LateUpdate() override;
};

}  // namespace platform
