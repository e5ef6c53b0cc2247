#pragma once
// Draws the pairs of the level being made on the editor's grid. One stroke draws one pair in the selected
// palette colour: the pressed cell becomes the first dot, every empty cell the pointer then enters next to
// the stroke's end joins the path, and the release makes the last drawn cell the partner dot. A press
// erases the colour's earlier pair first; a stroke of one cell leaves the colour erased; a press on
// another colour's cell draws nothing. The finished path goes into the editor's path list, and the editor
// records the level text again. Points are world points; cells are picked as on the play board.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/BoardCell.h"
#include "input/BoardPointerInput.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
}

namespace tonepath {

class LevelEditor;

class DragInEditor : public platform::Behaviour {
 public:
  // Set in the scene.
  LevelEditor* levelEditor = nullptr;
  platform::GameObject* container = nullptr;

  platform::GameObject* currentCellObject = nullptr;  // the cell last added to the stroke
  std::vector<BoardCell> strokePoints;
  bool dragging = false;
  std::int32_t tx = 0;
  std::int32_t ty = 0;
  std::int32_t txLast = 0;
  std::int32_t tyLast = -1;
  std::int32_t lastCellId = -1;
  std::int32_t endCellId = -1;

  void OnMouseDownNew(platform::Vec2 point);
  void OnMouseDragNew(platform::Vec2 point);
  void OnMouseUpNew(platform::Vec2 point);
  // Recolours the empty cells for the theme.
  void SwitchBetweenDayAndNightModeButton(bool day);
  // Where the grid's cells lie in the world, from its corner cells; none while no grid is built.
  std::optional<BoardPointerGrid> PointerGrid() const;

 private:
  // The id (x + y * the model's size) of the grid cell under the point, with tx and ty set; none when no
  // grid cell is there.
  std::optional<std::int32_t> Pick(platform::Vec2 point);
  // The cell's index in the editor's colour array, when it lies inside it.
  std::optional<std::size_t> DrawIndex() const;
  void EraseSelectedColor();
  // Colours the cell in the selected colour and adds it to the stroke.
  void DrawCell(platform::GameObject& cell, std::size_t index);
};

}  // namespace tonepath
