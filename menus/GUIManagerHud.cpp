// GUI hub: the in-game heads-up display.
#include <string>

#include "board/StarThresholds.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/TextTable.h"
#include "menus/GUIManager.h"
#include "menus/GUIManagerPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::SetText;

std::string GUIManager::TwoDigits(std::int32_t value) {
  std::string s = std::to_string(value);
  // The length decides the padding: 7 gets a zero, 10 does not. A negative value already has two
  // characters with its sign.
  if (value >= 0 && s.size() < 2) s.insert(0, 1, '0');
  return s;
}

void GUIManager::InsertLevelTriesCount(std::int32_t value) { SetText(text_gui_level_tries_count, std::to_string(value)); }
void GUIManager::InsertUsedHelpCount(std::int32_t value) { SetText(text_gui_help_used_count, std::to_string(value)); }
void GUIManager::InsertLevelScoreCount(std::int32_t value) { SetText(text_gui_level_score_count, std::to_string(value)); }
void GUIManager::InsertStars2Count(std::int32_t value) { SetText(text_gui_level_stars2_count, std::to_string(value)); }
void GUIManager::InsertStars3Count(std::int32_t value) { SetText(text_gui_level_stars3_count, std::to_string(value)); }

// Unlike the two- and three-star figures, this one carries a plus sign after the number.
void GUIManager::InsertStars1Count(std::int32_t value) {
  SetText(text_gui_level_stars1_count, std::to_string(value) + GameConst::plusSign);
}

void GUIManager::InsertLevelProgressCompleteCount(std::int32_t value) {
  SetText(text_gui_level_complete_count, std::to_string(value) + GameConst::percentSign);
}

// Zero or less hides the whole text object, so the next positive value has to switch it on again
// before writing. The plural is the table's word with an S joined on: 1 ends in ")", 3 ends in
// "S)".
void GUIManager::InsertLevelHelpUsedCount(std::int32_t value) {
  if (text_gui_level_help_count == nullptr) return;
  if (value <= 0) {
    text_gui_level_help_count->gameObject().SetActive(false);
    return;
  }
  text_gui_level_help_count->gameObject().SetActive(true);
  text_gui_level_help_count->text =
      "(+" + std::to_string(value) + " " + TextTable::GetText("text_hint") + (value == 1 ? ")" : "S)");
}

void GUIManager::UpdateGameTimer(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  // The hours text is written only when there are hours or at 0:00:00. That zero call clears the
  // hours of an earlier run; from 0:00:01 to 0:59:59 the text simply stays, so a new run has to
  // pass through zero.
  if (hours != 0 || (minutes == 0 && seconds == 0)) SetText(text_gui_level_time_h_count, TwoDigits(hours));
  SetText(text_gui_level_time_m_count, TwoDigits(minutes));
  SetText(text_gui_level_time_s_count, TwoDigits(seconds));
}

void GUIManager::FillLevelHeader() {
  const GameData& data = GameData::Instance();
  // For a difficulty that is no pack, title, colours, score and levelBestScore keep their old
  // values and only the level number below is written.
  if (const Pack* pack = FindPack(data.difficulty)) {
    SetText(text_gui_levels_difficulty_title, TextTable::GetText(pack->nameKey) + " " +
                                                  TextTable::GetText("menu_title_level") + " " +
                                                  std::to_string(data.cLevel + 1));
    const platform::Color colour = this->*kGuiPackFields[RowOf(*pack)].titleColor;
    if (text_gui_levels_difficulty_title != nullptr) text_gui_levels_difficulty_title->color = colour;
    if (text_gui_level_name != nullptr) text_gui_level_name->color = colour;
    const std::vector<std::int32_t>& scores = *pack->levelScores;
    std::int32_t best = 0;
    // The score list may be shorter than the pack, so a level without an entry counts as 0 and
    // shows "-".
    if (data.cLevel >= 0 && static_cast<size_t>(data.cLevel) < scores.size()) {
      best = scores[static_cast<size_t>(data.cLevel)];
    }
    SetText(text_gui_level_score_count, best < 1 ? "-" : std::to_string(best));
    // The finish screen compares the new score with this value, so the header must be filled for
    // the level before it is won.
    GlobalState::levelBestScore = best;
  }
  SetText(text_gui_level_name, std::to_string(data.cLevel + 1));
}

void GUIManager::ComputeStarThresholds() {
  // The namespace is needed: inside the class the plain name finds this method, which takes no
  // argument. The result depends on winLinkCount, so that must already belong to the current
  // level.
  const StarThresholds t = tonepath::ComputeStarThresholds(GameData::Instance().winLinkCount);
  threeStarTries = t.threeStarTries;
  twoStarTries = t.twoStarTries;
  oneStarTries = t.oneStarTries;
}

}  // namespace tonepath
