#pragma once
// The cells of the editor's drawing grid, as the editor builds them under its grid container: cell i
// (column i mod n, row i div n, row 0 at the bottom) is the object "grid_<i>" with a 2D collider tagged
// "GameTile" and a TouchDots marker; its child "gridin" is the sprite that shows the cell's colour, and
// that child's child "gridinin" the sprite that marks a dot on the two end cells of a path.

#include <cstdint>
#include <string>

#include "platform/engine/Color.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace tonepath {

std::string GridCellName(std::int32_t index);
// The cell copy in use under `container` (a hidden copy is free and does not count); null when none.
platform::GameObject* FindGridCell(const platform::GameObject* container, std::int32_t index);
platform::SpriteRenderer* GridCellColour(const platform::GameObject& cell);
platform::SpriteRenderer* GridCellDot(const platform::GameObject& cell);
// An empty cell's colour in the theme: white by day, dark grey at night.
platform::Color32 EmptyCellColour(bool day);
// Shows the cell empty in the theme's colour with no dot.
void ShowEmptyGridCell(const platform::GameObject& cell, bool day);
// Shows the cell in a palette colour of the level model, opaque.
void PaintGridCell(const platform::GameObject& cell, std::int32_t colour);
void ShowGridDot(const platform::GameObject& cell, bool shown);

}  // namespace tonepath
