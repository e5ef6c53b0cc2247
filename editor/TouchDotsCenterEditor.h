#pragma once
// The board input of the editor's test mode: the level under test is played on the ordinary board view
// with the board's own stroke logic, counting as a test counts (a press that starts a stroke is a try,
// nothing is shown). Its win check reports the success in the editor and opens the save panel; no star,
// score or counter is stored. The editor's input calls the pointer operations while the level model is
// testing, and the hint of the test mode ends in the same win check.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/StrokeLogic.h"
#include "input/BoardPointerInput.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace tonepath {

class LevelEditor;
class LinkDot;

class TouchDotsCenterEditor : public platform::Behaviour, public BoardPointerInput {
 public:
  // Set in the scene.
  LevelEditor* levelEditor = nullptr;
  LinkDot* linkDot = nullptr;

  void OnMouseDownNew(platform::Vec2 point) override;
  void OnMouseOverNew(platform::Vec2 point) override;
  void OnMouseUpNew() override;
  // The release at a point, which it does not need.
  void OnMouseUpNew(platform::Vec2) { OnMouseUpNew(); }
  // Before a test board is built.
  void ResetData() override;
  std::optional<BoardPointerGrid> PointerGrid() const override;

  void CheckWin();

  void AppendPathCell(int32_t colour, int32_t cell);
  void RemovePathCell(int32_t colour, std::size_t position);
  void ClearPath(int32_t colour);
  void ExtendPath();

  // The stroke's state (tx, ty, txLast, tyLast, idLast, cellId, pairJustLinked, strokeCounted).
  StrokeLogic stroke{StrokeCounting::editorTest};

 private:
  void Apply(const std::vector<StrokeEffect>& effects);
};

}  // namespace tonepath
