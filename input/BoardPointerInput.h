#pragma once
// The board's stroke input as the input handlers see it: pointer pressed, moved and released at world
// points, and the reset before every level build. TouchDotsCenter implements it and the scene hands it to
// InputsManager as its `touchDotsCenter`, so the input library needs nothing of the board library.

#include "platform/engine/Math.h"

namespace tonepath {

class BoardPointerInput {
 public:
  virtual ~BoardPointerInput() = default;
  virtual void OnMouseDownNew(platform::Vec2 point) = 0;
  virtual void OnMouseOverNew(platform::Vec2 point) = 0;
  virtual void OnMouseUpNew() = 0;
  virtual void ResetData() = 0;
};

}  // namespace tonepath
