// GUI hub: the localised captions, applied once per scene load.
#include <string>
#include <utility>

#include "core/TextTable.h"
#include "menus/GUIManager.h"
#include "menus/GUIManagerPacks.h"
#include "platform/engine/ui/Text.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::SetText;

// The table is loaded before ApplyTexts reads from it; in the other order the captions would come
// from whatever was loaded earlier. The language is fixed to English here.
void GUIManager::SwitchLanguages() {
  TextTable::LoadLanguage("English");
  ApplyTexts();
}

// Looks each caption up by key while it runs, so a table loaded afterwards reaches the widgets
// only when this is called again. Most captions go straight to a widget, while messages needed
// later are kept as strings in fields.
void GUIManager::ApplyTexts() {
  const auto get = [](const char* key) { return TextTable::GetText(key); };
  SetText(text_menu_title_difficulty, get("menu_title_difficulty"));
  SetText(text_menu_title_levels, get("menu_title_levels"));
  SetText(text_menu_title_settings, get("menu_title_settings"));
  SetText(text_menu_title_finish, get("menu_title_finish"));
  resetConfirmText = get("dialog_info_reset_confirm");
  resetSuccessText = get("dialog_info_reset_success");
  // The info panel starts out with the reset question, read from the field, so resetConfirmText
  // has to be filled first.
  SetText(infoMenuContentText, resetConfirmText);
  SetText(text_menu_button_play, get("menu_button_play"));
  SetText(text_menu_button_settings, get("menu_button_settings"));
  SetText(text_menu_button_editor, get("menu_button_editor"));
  SetText(text_menu_button_exit, get("menu_button_exit"));
  SetText(text_gui_ingame_quit_game, get("dialog_info_quit_game"));
  SetText(text_gui_ingame_restart_game, get("dialog_info_restart_game"));
  // These five advert messages are only stored here; no widget is set.
  loadingAdText = get("dialog_info_loading_ad");
  watchAdText = get("dialog_info_watch_ad");
  adLoadFailedText = get("dialog_info_ad_load_failed");
  adShowFailedText = get("dialog_info_ad_show_failed");
  adSkippedText = get("dialog_info_ad_skipped");
  SetText(text_gui_level_tries_title, get("text_moves"));
  SetText(text_gui_level_score_title, get("text_best_score"));
  SetText(optionsSoundVolumeTitleText, get("menu_settings_sound"));
  SetText(optionsSimpleSoundsTitleText, get("menu_settings_simple_sounds"));
  SetText(optionsLevelResetInfoTitleText, get("menu_settings_progress"));
  SetText(text_gui_finish_success, get("text_finish_you_win"));
  SetText(text_gui_finish_tries_title, get("text_moves"));
  // The plural is made by adding a letter to the singular entry, so an entry "HINT" would show as
  // "HINTS".
  SetText(text_gui_finish_help_used_title, get("text_hint") + "S");
  SetText(text_gui_finish_time_title, get("text_finish_total_time"));
  SetText(text_gui_finish_score_total_title, get("text_score"));
  SetText(text_gui_finish_best_score_title, get("text_best_score"));
  SetText(text_gui_finish_new_best_score_title, get("text_new_best_score"));
  SetText(text_gui_exit_game, get("dialog_info_exit_game"));
  // The caption widget of each pack is reached through a member pointer in the row that RowOf
  // gives, so the rows of kGuiPackFields must match the packs.
  for (const Pack& pack : kPacks) SetText(this->*kGuiPackFields[RowOf(pack)].caption, get(pack.nameKey));
  SetText(creditsProgrammerTitleText, get("credits_programmer"));
  SetText(creditsMusicTitleText, get("credits_music"));
}

}  // namespace tonepath
