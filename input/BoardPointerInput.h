#pragma once
// The board's stroke input as the input handlers see it: pointer pressed, moved and released at world
// points, the reset before every level build, and where the board's cells lie. TouchDotsCenter implements
// it and the scene hands it to InputsManager as its `touchDotsCenter`, so the input library needs nothing
// of the board library.

#include <cstdint>
#include <optional>

#include "platform/engine/Math.h"

namespace tonepath {

// The cells of the current board in world space: cell (x, y), 0 <= x, y < cells, covers the rectangle
// from origin + (x, y) * cellSize to origin + (x + 1, y + 1) * cellSize.
struct BoardPointerGrid {
  platform::Vec2 origin;
  platform::Vec2 cellSize;
  int32_t cells = 0;
};

class BoardPointerInput {
 public:
  virtual ~BoardPointerInput() = default;
  virtual void OnMouseDownNew(platform::Vec2 point) = 0;
  virtual void OnMouseOverNew(platform::Vec2 point) = 0;
  virtual void OnMouseUpNew() = 0;
  virtual void ResetData() = 0;
  // None while no board is built: the input handlers then pass each position as it comes.
  virtual std::optional<BoardPointerGrid> PointerGrid() const { return std::nullopt; }
};

}  // namespace tonepath
