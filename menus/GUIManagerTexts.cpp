// GUI hub: the localised captions, applied once per scene load.
#include <string>
#include <utility>

#include "core/TextTable.h"
#include "menus/GUIManager.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

void GUIManager::SwitchLanguages() {
  TextTable::LoadLanguage("English");
  ApplyTexts();
}

void GUIManager::ApplyTexts() {
  const auto set = [](Text* target, const std::string& value) {
    if (target != nullptr) target->text = value;
  };
  const auto get = [](const char* key) { return TextTable::GetText(key); };
  set(text_menu_title_difficulty, get("menu_title_difficulty"));
  set(text_menu_title_levels, get("menu_title_levels"));
  set(text_menu_title_settings, get("menu_title_settings"));
  set(text_menu_title_finish, get("menu_title_finish"));
  resetConfirmText = get("dialog_info_reset_confirm");
  resetSuccessText = get("dialog_info_reset_success");
  set(infoMenuContentText, resetConfirmText);
  set(text_menu_button_play, get("menu_button_play"));
  set(text_menu_button_settings, get("menu_button_settings"));
  set(text_menu_button_editor, get("menu_button_editor"));
  set(text_menu_button_exit, get("menu_button_exit"));
  set(text_gui_ingame_quit_game, get("dialog_info_quit_game"));
  set(text_gui_ingame_restart_game, get("dialog_info_restart_game"));
  loadingAdText = get("dialog_info_loading_ad");
  watchAdText = get("dialog_info_watch_ad");
  adLoadFailedText = get("dialog_info_ad_load_failed");
  adShowFailedText = get("dialog_info_ad_show_failed");
  adSkippedText = get("dialog_info_ad_skipped");
  set(text_gui_level_tries_title, get("text_moves"));
  set(text_gui_level_score_title, get("text_best_score"));
  set(optionsSoundVolumeTitleText, get("menu_settings_sound"));
  set(optionsSimpleSoundsTitleText, get("menu_settings_simple_sounds"));
  set(optionsLevelResetInfoTitleText, get("menu_settings_progress"));
  set(text_gui_finish_success, get("text_finish_you_win"));
  set(text_gui_finish_tries_title, get("text_moves"));
  set(text_gui_finish_help_used_title, get("text_hint") + "S");
  set(text_gui_finish_time_title, get("text_finish_total_time"));
  set(text_gui_finish_score_total_title, get("text_score"));
  set(text_gui_finish_best_score_title, get("text_best_score"));
  set(text_gui_finish_new_best_score_title, get("text_new_best_score"));
  set(text_gui_exit_game, get("dialog_info_exit_game"));
  set(text_menu_button_difficulty_beginner, get("menu_button_beginner"));
  set(text_menu_button_difficulty_easy, get("menu_button_easy"));
  set(text_menu_button_difficulty_normal, get("menu_button_normal"));
  set(text_menu_button_difficulty_advanced, get("menu_button_advanced"));
  set(text_menu_button_difficulty_expert, get("menu_button_expert"));
  set(text_menu_button_difficulty_master, get("menu_button_master"));
  set(text_menu_button_difficulty_custom, get("menu_button_custom"));
  set(creditsProgrammerTitleText, get("credits_programmer"));
  set(creditsMusicTitleText, get("credits_music"));
}

}  // namespace tonepath
