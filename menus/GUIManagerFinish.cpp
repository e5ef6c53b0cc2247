// GUI hub: the finish screen.
#include <charconv>
#include <string>

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/GlobalState.h"
#include "core/LevelManager.h"
#include "core/SaveStore.h"
#include "core/TextTable.h"
#include "menus/GUIManager.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/JsonNode.h"
#include "menus/WidgetSteps.h"
#include "services/AnalyticsManager.h"

namespace tonepath {

using widget_steps::Show;
using widget_steps::ShowTextObject;
using widget_steps::SetText;
using widget_steps::PlaySound;

namespace {

// A JSON number, or a string that holds exactly one (the level reader reads values as text).
bool ReadInteger(const platform::JsonNode& node, int& out) {
  // When the result is false, out keeps the value it had, so a caller must test the result before
  // using the number.
  if (node.IsNumber()) {
    out = node.AsInt();
    return true;
  }
  if (!node.IsString()) return false;
  const std::string text = node.AsText();
  double value = 0;
  // from_chars stops at the first character that does not fit, so the end check turns down "7x";
  // an empty text or a leading space already gives an error. The parsed double serves only as this
  // test, and the result comes from AsInt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = node.AsInt();
  return true;
}

}  // namespace

// Only starts the transition; the texts, star and buttons are filled in by FinishGameMenuPrepare.
// Without a fader the call does nothing.
void GUIManager::ShowFinishGameMenu() {
  if (screenFader != nullptr) screenFader->ShowFinishMenu();
}

void GUIManager::FinishGameMenuPrepare() {
  GameData& data = GameData::Instance();
  PlaySound(SoundId::starsShot);
  PlaySound(SoundId::starsRain);
  SaveStore::finishedGamesCount += 1;
  // The version record follows only when the progress save reports success, so a failed save is
  // not paired with a freshly written version.
  if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
  // A win is on disk at once: a killed game (kill -9, a phone ending the app) keeps it.
  SaveStore::FlushSaves();
  if (gameManager != nullptr) gameManager->FinishedGame();

  // Tries plus hints used, so lower is better. The comparison is strict: against a best of 14, 11
  // tries and 2 hints make 13 and a record, while 12 and 2 only equal it.
  const std::int32_t score = data.triesCount + data.tipUsed;
  GlobalState::newBestScore = score < GlobalState::levelBestScore;
  ShowTextObject(text_gui_finish_new_best_score_title, GlobalState::newBestScore);
  // FillLevelHeader stores 0 when the pack holds no score for the level, so below 1 there is no
  // best to show and both texts are hidden.
  if (GlobalState::levelBestScore < 1) {
    ShowTextObject(text_gui_finish_best_score_count, false);
    ShowTextObject(text_gui_finish_best_score_title, false);
  } else {
    SetText(text_gui_finish_best_score_count, std::to_string(GlobalState::levelBestScore));
    ShowTextObject(text_gui_finish_best_score_count, true);
    ShowTextObject(text_gui_finish_best_score_title, true);
  }
  const std::string key = PackNameKey(data.difficulty);
  if (!key.empty()) {
    SetText(text_menu_title_finish, TextTable::GetText(key) + " " + TextTable::GetText("menu_title_level") + " " +
                                        std::to_string(data.cLevel + 1));
  }
  // With no game manager or no level manager the clock is null and all three time fields read 00.
  const LevelManager* clock = gameManager != nullptr ? gameManager->levelManager : nullptr;
  SetText(text_gui_finish_time_h_count, TwoDigits(clock != nullptr ? clock->GetHoursTime() : 0));
  SetText(text_gui_finish_time_m_count, TwoDigits(clock != nullptr ? clock->GetMinutesTime() : 0));
  SetText(text_gui_finish_time_s_count, TwoDigits(clock != nullptr ? clock->GetSecondsTime() : 0));
  SetText(text_gui_finish_help_used_count, std::to_string(data.tipUsed));
  SetText(text_gui_finish_tries_count, std::to_string(data.triesCount));
  SetText(text_gui_finish_score_total_count, std::to_string(score));

  const int stars = data.finishedStarsCount;
  // Any other count plays no winner sound and leaves star and particles as they were. Within the
  // range all three particle sets are switched, so one left on by an earlier win goes off.
  if (stars >= 1 && stars <= 3) {
    PlaySound(stars == 1 ? SoundId::winner1Star : stars == 2 ? SoundId::winner2Star : SoundId::winner3Star);
    if (gui_finish_star1_image != nullptr) {
      gui_finish_star1_image->sprite =
          stars == 1 ? gui_icon_star_bronze : stars == 2 ? gui_icon_star_silver : gui_icon_star_gold;
    }
    Show(finishGoldParticlesGO, stars == 3);
    Show(finishSilverGoldParticlesGO, stars == 2);
    Show(finishBronzeParticlesGO, stars == 1);
  }

  // cLevel counts from 0: in a pack of 30, index 28 still has a next level and index 29 does not.
  const bool notLast = data.cLevel < data.totalLevel[static_cast<size_t>(data.difficulty)] - 1;
  bool nextExists = notLast;
  if (notLast && data.difficulty == GameConst::customDifficulty) {
    const int next = data.cLevel + 1;
    // The order matters: the bound guards the index into customSlotUsed, and the level is loaded
    // and parsed only for a used slot. Just the slot right after this one is tried, so a gap hides
    // the button even if later slots are filled.
    nextExists = next < GameConst::customLevelSlots && SaveStore::customSlotUsed[static_cast<size_t>(next)] &&
                 IsSaveDataStatusCorrect(next);
  }
  Show(nextLevelButtonGO, nextExists);

  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr) {
    Show(levelsMenuManager->linkDot->inGameContainer, false);
  }
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportSinglePlayerLevelCompleteEvent();
}

bool GUIManager::IsSaveDataStatusCorrect(int slot) {
  const std::string text = SaveStore::LoadCustomLevel(slot);
  if (text.empty()) return false;
  const auto level = platform::JsonNode::Parse(text);
  if (!level || !level->IsObject()) return false;
  int size = 0;
  if (!ReadInteger((*level)["r"], size)) return false;
  const int paths = (*level)["l"].Count();
  // Both ranges include their ends: size 5 with 1 path passes, size 11 or an empty path list
  // fails.
  return size >= 5 && size <= 10 && paths >= 1 && paths <= 10;
}

}  // namespace tonepath
