/*
 * Turns pointer presses, drags and releases into one coloured path on the editor grid. Each
 * successful pick leaves its cell in tx and ty, from which DrawIndex makes an array index;
 * DrawCell then writes the colour to the grid object, the editor's colorData and the shared level
 * model, so that the three agree. Calls come as down, drags, up: down erases the colour's old path
 * and starts a new one, drag extends it from endCellId, and up stores or discards it and has the
 * level recorded.
 */
#include "editor/DragInEditor.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "board/BoardPicking.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "editor/EditorGrid.h"
#include "editor/LevelEditor.h"
#include "input/BoardPointerFill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

namespace {

// The level model's colour of a cell; 0 for a cell the model does not hold.
std::int32_t ModelColour(std::int32_t id) {
  const auto& cells = GameData::Instance().ColorData;
  return id >= 0 && static_cast<std::size_t>(id) < cells.size() ? cells[static_cast<std::size_t>(id)] : 0;
}

// An index past the model's array is ignored, so the editor's array may be longer than the
// model's.
void SetModelColour(std::size_t index, std::int32_t colour) {
  auto& cells = GameData::Instance().ColorData;
  if (index < cells.size()) cells[index] = colour;
}

}  // namespace

std::optional<std::int32_t> DragInEditor::Pick(platform::Vec2 point) {
  const std::optional<BoardCell> cell = PickBoardCell(point);
  // A miss leaves tx and ty at the cell picked before.
  if (!cell) return std::nullopt;
  tx = cell->x;
  ty = cell->y;
  // Cells are numbered row by row: at size 5, x = 2 and y = 3 give 17.
  return tx + ty * GameData::Instance().bsize;
}

std::optional<std::size_t> DragInEditor::DrawIndex() const {
  if (levelEditor == nullptr) return std::nullopt;
  // The width here is the editor's, while Pick uses the model's size, so id and index agree only
  // while the two are equal. The range check keeps the index inside colorData.
  const std::int32_t i = tx + ty * levelEditor->gridSizeX;
  if (i < 0 || static_cast<std::size_t>(i) >= levelEditor->colorData.size()) return std::nullopt;
  return static_cast<std::size_t>(i);
}

void DragInEditor::EraseSelectedColor() {
  const bool day = GlobalState::dayMode;
  std::vector<std::int32_t>& colorData = levelEditor->colorData;
  for (std::size_t i = 0; i < colorData.size(); ++i) {
    if (colorData[i] != levelEditor->cColor) continue;
    colorData[i] = 0;
    SetModelColour(i, 0);
    // The data are cleared above even when no grid object is found for the cell.
    if (platform::GameObject* cell = FindGridCell(container, static_cast<std::int32_t>(i))) ShowEmptyGridCell(*cell, day);
  }
}

// The stroke point comes from tx and ty, so index must belong to the cell picked last.
void DragInEditor::DrawCell(platform::GameObject& cell, std::size_t index) {
  const std::int32_t colour = levelEditor->cColor;
  PaintGridCell(cell, colour);
  levelEditor->colorData[index] = colour;
  SetModelColour(index, colour);
  currentCellObject = &cell;
  strokePoints.push_back(BoardCell{tx, ty});
}

void DragInEditor::OnMouseDownNew(platform::Vec2 point) {
  if (levelEditor == nullptr) return;
  const std::optional<std::int32_t> id = Pick(point);
  if (!id) return;
  levelEditor->CheckBottomMenuState();
  // Cleared before the returns below, so a press that draws nothing leaves this null. Drag and
  // release read that as having no stroke to extend or store.
  currentCellObject = nullptr;
  strokePoints.clear();
  // A release sets lastCellId to -1, so this catches a press on the cell last reached with no
  // release in between.
  if (*id == lastCellId) return;
  dragging = true;
  lastCellId = endCellId = *id;
  txLast = tx;
  tyLast = ty;

  const std::int32_t colour = levelEditor->cColor;
  const std::int32_t held = ModelColour(*id);
  // A cell of the selected colour passes, because the erase below empties it. Another colour's
  // cell returns before the erase, so the selected colour keeps its earlier path as well.
  if (held != 0 && held != colour) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayInstrumentTone(colour, 0);
  EraseSelectedColor();

  const std::optional<std::size_t> index = DrawIndex();
  // Checked after the erase and against the editor's own array, since the test above read the
  // model.
  if (!index || levelEditor->colorData[*index] != 0) return;
  platform::GameObject* cell = FindGridCell(container, static_cast<std::int32_t>(*index));
  if (cell == nullptr) return;
  DrawCell(*cell, *index);
  ShowGridDot(*cell, true);
}

void DragInEditor::OnMouseDragNew(platform::Vec2 point) {
  if (!dragging || levelEditor == nullptr) return;
  const std::optional<std::int32_t> id = Pick(point);
  if (!id || *id == lastCellId) return;

  const std::int32_t n = GameData::Instance().bsize;
  const std::int32_t e = endCellId;
  // Ids run on from row to row, so a step of one also needs the same row: at size 5, ids 4 and 5
  // differ by one but lie in rows 0 and 1. Testing n first avoids a division by zero.
  const bool sameRow = n > 0 && *id / n == e / n;
  const bool neighbour = (*id == e + 1 && sameRow) || (*id == e - 1 && sameRow) || *id == e + n || *id == e - n;
  if (neighbour) {
    if (const std::optional<std::size_t> index = DrawIndex()) {
      platform::GameObject* cell = FindGridCell(container, static_cast<std::int32_t>(*index));
      // A cell of any colour stops the stroke here; it goes on from its last drawn cell.
      if (levelEditor->colorData[*index] != 0 || cell == nullptr) return;
      if (currentCellObject != nullptr && currentCellObject != cell) {
        DrawCell(*cell, *index);
        // The pressed cell played step 0, so the second cell plays step 1 and each further cell
        // the next one.
        const auto step = static_cast<std::int32_t>(strokePoints.size()) - 1;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInstrumentTone(levelEditor->cColor, step);
        endCellId = *id;
      }
    }
  }
  // Also reached when the pointer jumps to a cell that is no neighbour. Skipped cells are not
  // filled in; endCellId stays put, so the stroke resumes once the pointer enters an empty cell
  // beside it.
  lastCellId = *id;
  txLast = tx;
  tyLast = ty;
}

void DragInEditor::OnMouseUpNew(platform::Vec2 point) {
  if (dragging && levelEditor != nullptr) {
    dragging = false;
    if (currentCellObject != nullptr) {
      AudioManager* audio = AudioManager::Instance();
      if (audio != nullptr) audio->ResetInstrumentsQueue();
      const auto colour = static_cast<std::size_t>(levelEditor->cColor);
      std::vector<std::int32_t>& used = levelEditor->currentlyusedColors;
      // A pair needs two dots, so a stroke of one cell is erased and its path and used mark are
      // cleared.
      if (strokePoints.size() > 1) {
        if (audio != nullptr) audio->PlaySound(SoundId::inGameConnectedDots);
        ShowGridDot(*currentCellObject, true);
        if (colour < levelEditor->paths.size()) levelEditor->paths[colour] = strokePoints;
        if (colour < used.size()) used[colour] = 1;
        levelEditor->EnableTestButton(true);
      } else {
        EraseSelectedColor();
        if (colour < levelEditor->paths.size()) levelEditor->paths[colour].clear();
        if (colour < used.size()) used[colour] = 0;
      }
      // Runs after the used marks are updated, so discarding the last remaining colour turns the
      // test button off.
      if (std::find(used.begin(), used.end(), 1) == used.end()) levelEditor->EnableTestButton(false);
      levelEditor->RecordData(false);
    }
  }
  // Reset even when no stroke was under way, so the next press on the same cell is not taken for a
  // repeat.
  lastCellId = txLast = tyLast = -1;
}

void DragInEditor::SwitchBetweenDayAndNightModeButton(bool day) {
  if (levelEditor == nullptr) return;
  const std::vector<std::int32_t>& colorData = levelEditor->colorData;
  for (std::int32_t i = 0; i < levelEditor->gridSizeX * levelEditor->gridSizeY; ++i) {
    // A cell beyond the end of colorData counts as empty, so it still follows the theme.
    const bool empty = static_cast<std::size_t>(i) >= colorData.size() || colorData[static_cast<std::size_t>(i)] < 1;
    if (!empty) continue;
    if (platform::GameObject* cell = FindGridCell(container, i)) {
      if (platform::SpriteRenderer* image = GridCellColour(*cell)) image->color = EmptyCellColour(day);
    }
  }
}

std::optional<BoardPointerGrid> DragInEditor::PointerGrid() const {
  if (levelEditor == nullptr) return std::nullopt;
  const std::int32_t n = levelEditor->gridSizeX;
  const platform::GameObject* first = FindGridCell(container, 0);
  // With a square grid the last id is the corner opposite cell 0: width 5 gives 24.
  const platform::GameObject* last = FindGridCell(container, n * n - 1);
  if (first == nullptr || last == nullptr) return std::nullopt;
  return BoardPointerGridOfCorners(first->transform().position().xy(), last->transform().position().xy(), n);
}

}  // namespace tonepath
