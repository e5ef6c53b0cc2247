/*
 * Finds the grid cells by name and changes what they show: the colour of the inner sprite and the
 * dot. The sprite lookups answer null when a child or its renderer is absent, and the painting
 * functions then leave that sprite alone. No state is kept here; PaintGridCell reads the palette
 * from GameData when it is called.
 */
#include "editor/EditorGrid.h"

#include "core/GameConst.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

std::string GridCellName(std::int32_t index) { return "grid_" + std::to_string(index); }

platform::GameObject* FindGridCell(const platform::GameObject* container, std::int32_t index) {
  if (container == nullptr || index < 0) return nullptr;
  platform::GameObject* cell = container->FindChild(GridCellName(index));
  // A name match is not enough: a cell that is switched off counts as absent.
  return cell != nullptr && cell->activeSelf() ? cell : nullptr;
}

platform::SpriteRenderer* GridCellColour(const platform::GameObject& cell) {
  const platform::GameObject* inner = cell.FindChild("gridin");
  return inner != nullptr ? inner->GetComponent<platform::SpriteRenderer>() : nullptr;
}

platform::SpriteRenderer* GridCellDot(const platform::GameObject& cell) {
  const platform::GameObject* dot = cell.FindChild("gridin/gridinin");
  return dot != nullptr ? dot->GetComponent<platform::SpriteRenderer>() : nullptr;
}

platform::Color32 EmptyCellColour(bool day) { return day ? GameConst::editorLight : GameConst::editorDark; }

void ShowEmptyGridCell(const platform::GameObject& cell, bool day) {
  if (platform::SpriteRenderer* colour = GridCellColour(cell)) colour->color = EmptyCellColour(day);
  ShowGridDot(cell, false);
}

void PaintGridCell(const platform::GameObject& cell, std::int32_t colour) {
  platform::SpriteRenderer* image = GridCellColour(cell);
  const auto& palette = GameData::Instance().colors;
  // The sign test comes before the cast, since -1 as a size_t would be a huge index. A colour
  // outside the palette leaves the cell as it was.
  if (image == nullptr || colour < 0 || static_cast<std::size_t>(colour) >= palette.size()) return;
  platform::Color32 c = palette[static_cast<std::size_t>(colour)];
  // Only the local copy is made opaque, so the palette entry keeps its own alpha.
  c.a = 255;
  image->color = c;
}

void ShowGridDot(const platform::GameObject& cell, bool shown) {
  if (platform::SpriteRenderer* dot = GridCellDot(cell)) dot->enabled = shown;
}

}  // namespace tonepath
