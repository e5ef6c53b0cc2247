// The editor controller: the level text recorded from the drawing, the check of every level text the
// editor is offered, and the colouring of the status texts.
#include <string>

#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/LevelColorRecord.h"
#include "core/LevelLineRecord.h"
#include "core/LevelPointRecord.h"
#include "core/LevelRecord.h"
#include "core/SaveStore.h"
#include "editor/LevelCheck.h"
#include "editor/LevelEditor.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

// Turns the drawn paths into a JSON level and judges level texts from every source. RecordData
// rebuilds tempLevel, which the save and copy steps then use. GetStatusTextFromData runs
// LevelCheck once, stores the status in GlobalState under the source's channel and returns the
// text to show. The colouring methods read those stored statuses, so the status text has to be
// computed before its colour is set.
void LevelEditor::RecordData(bool flag) {
  // Both are reset first, so an empty drawing does not leave the previous recording behind for a
  // save or a copy.
  levelRecorded = false;
  tempLevel = platform::JsonNode();
  LevelRecord record;
  record.rowCount = gridSizeX;
  record.columnCount = gridSizeY;
  // Entry i of the paths holds colour i's path, so the level lists its paths in colour order.
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Unused colours are skipped but the index is kept as the colour, so lines and colours stay
    // parallel: paths at 1 and 4 give two lines with colours 1 and 4.
    if (paths[i].empty()) continue;
    LevelLineRecord line;
    for (const BoardCell& point : paths[i]) line.pointNodes.Add(LevelPointRecord{point.x, point.y}.ToNode());
    record.pathNodes.Add(line.ToNode());
    record.colorNodes.Add(LevelColorRecord{static_cast<int>(i)}.ToNode());
    levelRecorded = true;
  }
  if (!levelRecorded) {
    if (jsonField != nullptr) jsonField->SetText(textLevelMapEmpty);
    return;
  }
  tempLevel = record.ToNode();
  if (jsonField != nullptr) jsonField->SetText(tempLevel.ToCompact());
}

std::string LevelEditor::GetStatusTextFromData(std::string_view text, LevelDataSource source) {
  const LevelCheck check = LevelCheck::OfText(text);
  switch (source) {
    // This channel stores no status; the input field and file loads use it because they need the
    // text alone.
    case LevelDataSource::empty: break;
    case LevelDataSource::LoadFromPosition: GlobalState::loadFromPositionStatus = check.status; break;
    case LevelDataSource::LoadFromClipboard: GlobalState::loadFromClipboardStatus = check.status; break;
    case LevelDataSource::SaveToPosition: GlobalState::saveToPositionStatus = check.status; break;
    case LevelDataSource::SaveToClipboard: GlobalState::saveToClipboardStatus = check.status; break;
  }
  switch (check.status) {
    case LevelDataStatus::emptyData: return textEmptyData;
    case LevelDataStatus::WrongSize: return textWrongSize;
    case LevelDataStatus::WrongColors: return textWrongColors;
    case LevelDataStatus::OK: {
      // One number serves both sides, as the board is square: 5 paths on size 6 show 5 after the
      // colours label and 6x6 after the grid label.
      const std::string r = std::to_string(check.size);
      return textColors + " " + std::to_string(check.pathCount) + " \n" + textGrid + " " + r + "x" + r;
    }
    // These leave the switch and share the wrong-data text below.
    case LevelDataStatus::WrongData:
    case LevelDataStatus::UnknownData: break;
  }
  return textWrongData;
}

// Judges the last recording rather than the live drawing, so a change counts only after RecordData
// has run.
bool LevelEditor::IsCurrentlyEditedLevelDataCorrect() const { return LevelCheck::OfLevel(tempLevel).ok(); }

bool LevelEditor::IsSaveDataStatusCorrect(std::int32_t slot) const {
  const std::string text = SaveStore::LoadCustomLevel(slot);
  // An empty slot is reported as not correct.
  return !text.empty() && LevelCheck::OfText(text).ok();
}

std::string LevelEditor::GetLevelData(std::int32_t position, std::int32_t difficulty) const {
  std::string text = GameData::Instance().GetLevelString(position, difficulty);
  if (text.empty()) return {};
  const LevelCheck check = LevelCheck::OfText(text);
  if (check.ok()) return text;
  // A text that parses but fails the check comes back empty, while an unreadable one comes back as
  // the unknown-data message. A non-empty result is therefore not proof of a usable level.
  return check.readable ? std::string() : textUnknownData;
}

// Besides returning the text, this updates the stored status of the given source.
std::string LevelEditor::GetSaveStatusText(std::int32_t position, std::int32_t difficulty, LevelDataSource source) {
  return GetStatusTextFromData(GameData::Instance().GetLevelString(position, difficulty), source);
}

void LevelEditor::ColorStatus(Text* text, LevelDataStatus status) const {
  if (text == nullptr) return;
  const bool day = GlobalState::dayMode;
  // An empty position is not an error, so it keeps the normal theme font.
  const bool wrong = status != LevelDataStatus::emptyData && status != LevelDataStatus::OK;
  if (wrong) {
    text->fontSharedMaterial = day ? fontColorWrongDataDayModeMaterial : fontColorWrongDataNightModeMaterial;
  } else {
    text->fontSharedMaterial = ThemeFont();
  }
}

void LevelEditor::ColorLoadPositionStatus() { ColorStatus(txtLoadPositionStatus, GlobalState::loadFromPositionStatus); }

void LevelEditor::ColorSavePositionStatus() { ColorStatus(txtSavePositionStatus, GlobalState::saveToPositionStatus); }

void LevelEditor::ColorClipboardStatus() {
  ColorStatus(txtLoadFromClipboardStatus, GlobalState::loadFromClipboardStatus);
}

LevelEditor::Material LevelEditor::ThemeFont() const {
  return GlobalState::dayMode ? fontColorDayModeMaterial : fontColorNightModeMaterial;
}

}  // namespace tonepath
