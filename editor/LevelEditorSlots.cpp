// The editor controller: the load panel (pack and position selectors, the import channels), the loader
// that lays a level onto the grid, and the save panel (the custom slot selector, the save and the copy).
#include <array>
#include <string>

#include "board/PairColour.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/Packs.h"
#include "core/SaveStore.h"
#include "core/UiUtil.h"
#include "editor/EditorGrid.h"
#include "editor/InputsManagerEditor.h"
#include "editor/LevelCheck.h"
#include "editor/LevelEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;

namespace {

// Moves levels between the packs, the clipboard, typed or file text and the editor's grid. The
// steppers pick a pack and position and refresh the status shown for them. Every load ends in
// LoadLevelIntoEditor, which refuses bad text or a running test, then rebuilds the grid and the
// colour data and records the level again. The save panel works from that recording, writing it to
// a custom slot or to the clipboard.
std::int32_t PackSize(std::int32_t difficulty) {
  const auto& sizes = GameData::Instance().totalLevel;
  // A difficulty outside the table gives size 0 instead of an index past its end.
  return difficulty >= 0 && static_cast<std::size_t>(difficulty) < sizes.size()
             ? sizes[static_cast<std::size_t>(difficulty)]
             : 0;
}

void PlayStepSound() { PlaySound(SaveStore::simpleSounds ? SoundId::UIClick : SoundId::SliderClick); }

}  // namespace

void LevelEditor::RefreshLoadStatus() {
  const std::string text = GameData::Instance().GetLevelString(loadPosition, loadDifficulty);
  // This call stores the status that the colouring on the next line reads, so the order matters.
  SetText(txtLoadPositionStatus, GetStatusTextFromData(text, LevelDataSource::LoadFromPosition));
  ColorLoadPositionStatus();
}

void LevelEditor::RefreshSaveStatus() {
  SetText(txtSavePositionStatus,
          GetStatusTextFromData(GameData::Instance().GetLevelString(savePosition, GameConst::customDifficulty),
                                LevelDataSource::SaveToPosition));
  ColorSavePositionStatus();
}

// ---- The load panel ----

void LevelEditor::PlusLoadPosition() {
  PlayStepSound();
  loadPosition = UiUtil::StepUpWrap(loadPosition, PackSize(loadDifficulty));
  // Positions count from 0 but are shown from 1, so index 0 reads as 1.
  SetText(txtLoadPosition, std::to_string(loadPosition + 1));
  RefreshLoadStatus();
}

void LevelEditor::MinusLoadPosition() {
  PlayStepSound();
  loadPosition = UiUtil::StepDownWrap(loadPosition, PackSize(loadDifficulty));
  SetText(txtLoadPosition, std::to_string(loadPosition + 1));
  RefreshLoadStatus();
}

namespace {

// The pack `step` rows away from `difficulty` in the table of packs, wrapping: the steppers visit the
// built-in packs in order, then the custom one.
std::int32_t PackAfter(std::int32_t difficulty, int step) {
  const Pack* pack = FindPack(difficulty);
  const auto count = static_cast<int>(kPacks.size());
  // A difficulty with no row in the table steps as if it stood on the first row.
  const int at = pack != nullptr ? static_cast<int>(RowOf(*pack)) : 0;
  // The count is added because % keeps the sign of a negative value in C++. With 7 packs, stepping
  // back from row 0 gives (0 - 1 + 7) % 7 = 6, the last row.
  return kPacks[static_cast<std::size_t>((at + step + count) % count)].difficulty;
}

}  // namespace

void LevelEditor::PlusLevelDifficulty() {
  PlaySound(SoundId::UIDifficultyChange);
  SelectLoadPack(PackAfter(loadDifficulty, 1));
}

void LevelEditor::MinusLevelDifficulty() {
  PlaySound(SoundId::UIDifficultyChange);
  SelectLoadPack(PackAfter(loadDifficulty, -1));
}

void LevelEditor::SelectLoadPack(std::int32_t difficulty) {
  loadDifficulty = difficulty;
  const std::int32_t size = PackSize(difficulty);
  // A position that still fits is kept across packs; otherwise it moves to the last level.
  // Position 30 in a pack of 20 becomes 19, shown as 20.
  if (loadPosition >= size) {
    loadPosition = size - 1;
    SetText(txtLoadPosition, std::to_string(size));
  }
  // The names, bound to the rows of the table of packs in order.
  const std::array<const std::string*, kPackCount> names = {&textBeginner, &textEasy,   &textNormal, &textAdvanced,
                                                            &textExpert,   &textMaster, &textCustom};
  if (const Pack* pack = FindPack(difficulty)) SetText(txtLoadDifficulty, *names[RowOf(*pack)]);
  RefreshLoadStatus();
}

void LevelEditor::LoadLevelFromGame() {
  PlaySound(SoundId::UISaveLoad);
  RefreshLoadStatus();
  // The refresh above has just judged the selected level, so this status belongs to the current
  // selection.
  if (GlobalState::loadFromPositionStatus != LevelDataStatus::OK) return;
  GameData& model = GameData::Instance();
  // LoadLevelIntoEditor finds a stored level through the model's difficulty and cLevel, so both
  // are set before the call. The old pair is kept to put back if the load is refused, for example
  // during a test.
  const std::int32_t difficulty = model.difficulty;
  const std::int32_t level = model.cLevel;
  model.difficulty = loadDifficulty;
  model.cLevel = loadPosition;
  if (!LoadLevelIntoEditor(false, {})) {
    model.difficulty = difficulty;
    model.cLevel = level;
  }
}

void LevelEditor::LoadLevelFromClipboard() {
  PlaySound(SoundId::UISaveLoad);
  const std::string text = platform::Clipboard::GetText();
  SetText(txtLoadFromClipboardStatus, GetStatusTextFromData(text, LevelDataSource::LoadFromClipboard));
  ColorClipboardStatus();
  // A level from text counts as a custom one, but only once it has loaded; a refused text leaves
  // the difficulty alone.
  if (LoadLevelIntoEditor(true, text)) GameData::Instance().difficulty = GameConst::customDifficulty;
}

void LevelEditor::LoadDataFromInputField() {
  PlaySound(SoundId::UISaveLoad);
  // A missing field is treated as empty text.
  const std::string text = tmp_InputField != nullptr ? tmp_InputField->text() : std::string();
  SetText(txtLoadFromInputFieldStatus, GetStatusTextFromData(text, LevelDataSource::empty));
  if (LoadLevelIntoEditor(true, text)) GameData::Instance().difficulty = GameConst::customDifficulty;
}

void LevelEditor::LoadedDataFromFile(std::string_view text) {
  SetText(txtLoadFileStatus, GetStatusTextFromData(text, LevelDataSource::empty));
  if (LoadLevelIntoEditor(true, text)) GameData::Instance().difficulty = GameConst::customDifficulty;
}

bool LevelEditor::LoadLevelIntoEditor(bool fromText, std::string_view text) {
  GameData& model = GameData::Instance();
  if (model.isTesting) return false;
  // The view below may point into this string, so it has to live until the function ends.
  const std::string stored = fromText ? std::string() : model.GetLevelString(model.cLevel, model.difficulty);
  const std::string_view level = fromText ? text : std::string_view(stored);
  // The check runs before LoadLevel, so a text that fails it never reaches the model. Up to here
  // nothing in the editor itself has changed.
  if (!LevelCheck::OfText(level).ok() || !model.LoadLevel(true, level, 0)) return false;

  if (editorMainTestButton != nullptr) editorMainTestButton->interactable = true;
  if (touchDotsCenterEditor != nullptr) touchDotsCenterEditor->ResetData();
  // The size comes from the loaded level and replaces whatever the user had selected.
  gridSizeSelected = model.bsize;
  if (typedotOri != nullptr) ResetTemplatePool(*typedotOri);
  if (gridSpOri != nullptr) ResetTemplatePool(*gridSpOri);
  cColor = 0;
  ResetPalette(0);
  // The loop below appends to the paths, so they are reset before it.
  ResetPaths();
  BuildGrid();

  // The check has put every point on a cell of its own, and the model gives each pair its own colour.
  const std::int32_t n = model.bsize;
  // Model paths start at index 1 while pairs start at 0, so path b belongs to pair b - 1.
  for (std::size_t b = 1; b < model.paths.size(); ++b) {
    model.paths[b].clear();
    const auto pair = static_cast<std::int32_t>(b) - 1;
    const platform::JsonNode& points = model.dotPoses[pair]["v"];
    const std::int32_t c = PairColour(model, pair);
    // A pair with fewer than two points or a colour outside 1 to maxColors is skipped; its model
    // path has already been emptied.
    if (points.Count() < 2 || c < 1 || c > GameConst::maxColors) continue;
    currentlyusedColors[static_cast<std::size_t>(c)] = 1;
    for (int p = 0; p < points.Count(); ++p) {
      const std::int32_t x = points[p]["x"].AsInt();
      const std::int32_t y = points[p]["y"].AsInt();
      // Cells are numbered row by row: on a board of 5, x = 2 and y = 3 give 2 + 3 * 5 = 17.
      const std::int32_t cell = x + y * n;
      // The editor files a path under its colour, while the model files the same path under its
      // pair.
      paths[static_cast<std::size_t>(c)].push_back(BoardCell{x, y});
      // The model and the editor each hold their own colour per cell, so both are written
      // together.
      model.ColorData[static_cast<std::size_t>(cell)] = c;
      colorData[static_cast<std::size_t>(cell)] = c;
      model.paths[b].push_back(cell);
      if (GameObject* object = FindGridCell(container, cell)) {
        PaintGridCell(*object, c);
        // Only the two ends of a path show a dot; the cells between are just painted.
        if (p == 0 || p == points.Count() - 1) ShowGridDot(*object, true);
      }
    }
  }
  // Brings tempLevel in line with the loaded level, so a save or copy right afterwards writes this
  // one.
  RecordData(false);
  return true;
}

// ---- The save panel ----

void LevelEditor::PlusSavePosition() {
  PlayStepSound();
  savePosition = UiUtil::StepUpWrap(savePosition, GameConst::customLevelSlots);
  SetText(txtSavePosition, std::to_string(savePosition + 1));
  RefreshSaveStatus();
}

void LevelEditor::MinusSavePosition() {
  PlayStepSound();
  savePosition = UiUtil::StepDownWrap(savePosition, GameConst::customLevelSlots);
  SetText(txtSavePosition, std::to_string(savePosition + 1));
  RefreshSaveStatus();
}

void LevelEditor::Save() {
  PlaySound(SoundId::UISaveLoad);
  if (IsCurrentlyEditedLevelDataCorrect()) {
    const std::string text = tempLevel.ToCompact();
    // Saving the same level again keeps the slot's state, score and help mark; only a different
    // text clears them.
    if (text != SaveStore::LoadCustomLevel(savePosition)) {
      // The slot's results belong to the level it held.
      const auto slot = static_cast<std::size_t>(savePosition);
      SaveStore::levelStatesCustom[slot] = 0;
      SaveStore::levelScoresCustom[slot] = 0;
      SaveStore::levelUsedHelpCustom[slot] = false;
      // The version is written only after the progress itself has been saved.
      if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
    }
    SaveStore::SaveCustomLevel(savePosition, text);
  } else {
    // Saving a board that does not pass the check empties the selected slot.
    SaveStore::DeleteCustomLevel(savePosition);
  }
  // Read back from the slot, so the status shows what it holds after the save or delete.
  RefreshSaveStatus();
}

void LevelEditor::SaveLevelToClipboard() {
  PlaySound(SoundId::UISaveLoad);
  // Unlike Save, this copies a recording without checking it; with a null one the clipboard keeps
  // its content.
  if (!tempLevel.IsNull()) platform::Clipboard::SetText(tempLevel.ToCompact());
}

// ---- The slot steppers ----

void LevelEditor::LevelLoadPlusButton() {
  // Presses and releases of the steppers are handed to the inputs manager, and do nothing when
  // there is none.
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelLoadPlusButton();
}
void LevelEditor::LevelLoadMinusButton() {
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelLoadMinusButton();
}
void LevelEditor::LevelLoadPlusMinusButtonUp() {
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelLoadPlusMinusButtonUp();
}
void LevelEditor::LevelSavePlusButton() {
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelSavePlusButton();
}
void LevelEditor::LevelSaveMinusButton() {
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelSaveMinusButton();
}
void LevelEditor::LevelSavePlusMinusButtonUp() {
  if (inputsManagerEditor != nullptr) inputsManagerEditor->LevelSavePlusMinusButtonUp();
}

}  // namespace tonepath
