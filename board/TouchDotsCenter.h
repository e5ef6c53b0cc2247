#pragma once
// The play board's stroke input: the three pointer operations (world points from the input part), the
// win check with its stars and stored results, and the path operations the hints reuse. The stroke logic
// itself is StrokeLogic; this class picks cells, shows and plays what the logic reports, counts moves on
// the GUI hub and runs the win check at release.

#include <cstdint>

#include "board/StarThresholds.h"
#include "board/StrokeLogic.h"
#include "input/BoardPointerInput.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace tonepath {

class BoardGuiHub;
class LinkDot;

class TouchDotsCenter : public platform::Behaviour, public BoardPointerInput {
 public:
  // Set in the scene.
  BoardGuiHub* guiManager = nullptr;
  LinkDot* linkDot = nullptr;

  int32_t threeStarTries = 0;
  int32_t twoStarTries = 0;
  int32_t oneStarTries = 0;

  void OnMouseDownNew(platform::Vec2 point) override;
  void OnMouseOverNew(platform::Vec2 point) override;
  void OnMouseUpNew() override;
  void ResetData() override;
  // From the built board's corner cells.
  std::optional<BoardPointerGrid> PointerGrid() const override;

  void AppendPathCell(int32_t colour, int32_t cell);
  void RemovePathCell(int32_t colour, std::size_t position);
  void ClearPath(int32_t colour);
  void ExtendPath();  // into the cell of the last handled event, in the held colour

  void CheckWin();
  void ComputeStarThresholds();

  // The stroke's state (tx, ty, txLast, tyLast, idLast, cellId, pairJustLinked, strokeCounted).
  StrokeLogic stroke{StrokeCounting::play};

 private:
  void Apply(const std::vector<StrokeEffect>& effects);
};

}  // namespace tonepath
