// GUI hub: what the main road needs of the settings, theme and exit screens: the settings' initial
// display, the panel prepares the transition controller calls, the theme switch and the exit dialog's
// entry (its confirmation is in GUIManagerLeaving.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "menus/GUIManager.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;

namespace {

void SetSprite(platform::Image* image, const platform::SpritePtr& sprite) {
  if (image != nullptr) image->sprite = sprite;
}

}  // namespace

void GUIManager::InitSoundSettings() {
  if (AudioManager* audio = AudioManager::Instance()) audio->InitSoundVolume(SaveStore::soundVolume);
  // To the nearest level: a stored level / 100 can lie a little above the level it was set from
  // (0.15f x 100 is 15.000001), and rounding up would show such levels one higher after a relaunch.
  soundVolumeLevel = static_cast<std::int32_t>(std::lround(std::clamp(SaveStore::soundVolume, 0.0f, 1.0f) * 100.0f));
  SetText(optionsSoundVolumeText, std::to_string(soundVolumeLevel));
  SetSprite(optionsSimpleSoundsButtonImage,
            SaveStore::simpleSounds ? audioSimpleSoundsOnSprite : audioSimpleSoundsOffSprite);
  UpdateSoundButtons();
}

void GUIManager::InitFieldBGButton() {
  const bool grid = SaveStore::levelGridBG != 0;
  const bool day = GlobalState::dayMode;
  SetSprite(optionsFieldBGButtonImage, grid ? (day ? fieldBGGridBGWSprite : fieldBGGridBGBSprite)
                                            : (day ? fieldBGGridTransWSprite : fieldBGGridTransBSprite));
  // The board draws its field background with the grid overlay under the in-game container.
  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr &&
      levelsMenuManager->linkDot->gridBG != nullptr) {
    levelsMenuManager->linkDot->gridBG->enabled = grid;
  }
}

void GUIManager::UpdateSoundButtons() {
  const platform::SpritePtr& icon = SaveStore::soundEnabled ? audioOnSprite : audioOffSprite;
  for (Image* image : {mainAudioOnOffButtonImage, difficultyAudioOnOffButtonImage, levelsAudioOnOffButtonImage,
                       optionsAudioOnOffButtonImage, inGameAudioOnOffButtonImage}) {
    SetSprite(image, icon);
  }
}

void GUIManager::SettingsMenuPrepare() {
  if (text_gui_levels_difficulty_title != nullptr) text_gui_levels_difficulty_title->gameObject().SetActive(false);
  ShowOnlyHeader(settingsHeaderTopHUD);
}

void GUIManager::ExitAppMenuPrepare() { ShowOnlyHeader(exitHeaderTopHUD); }

void GUIManager::SwitchBetweenDayAndNightModeButton() {
  GlobalState::dayMode = !GlobalState::dayMode;
  SaveStore::savedDayMode = GlobalState::dayMode;
  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr) {
    levelsMenuManager->linkDot->SwitchDayNightMode(GlobalState::dayMode);
  }
  ApplyDayNightTheme(GlobalState::dayMode, true);
}

void GUIManager::ApplyDayNightTheme(bool dayMode, bool withSound) {
  if (levelsMenuManager != nullptr) levelsMenuManager->SwitchBetweenDayAndNightMode(dayMode);
  if (screenFader != nullptr) screenFader->SwitchBetweenDayAndNightMode(dayMode);
  if (withSound) PlaySound(dayMode ? SoundId::UILightSwitchOn : SoundId::UILightSwitchOff);
  for (Image* image : themeButtonBackgrounds) {
    if (image != nullptr) image->color = dayMode ? GameConst::buttonBGDay : GameConst::buttonBGNight;
  }
  for (Image* image : themeCards) {
    if (image != nullptr) image->color = dayMode ? cardColorDay : cardColorNight;
  }
  for (Image* image : themeButtonIcons) {
    if (image != nullptr) image->color = dayMode ? GameConst::iconDay : GameConst::iconNight;
  }
  for (Image* image : {mainDayNightModeButtonImage, difficultyDayNightModeButtonImage, levelsDayNightModeButtonImage,
                       optionsDayNightModeButtonImage, inGameDayNightModeButtonImage, finishDayNightModeButtonImage}) {
    SetSprite(image, dayMode ? nightModeSprite : dayModeSprite);
  }
  const bool grid = SaveStore::levelGridBG != 0;
  SetSprite(optionsFieldBGButtonImage, grid ? (dayMode ? fieldBGGridBGWSprite : fieldBGGridBGBSprite)
                                            : (dayMode ? fieldBGGridTransWSprite : fieldBGGridTransBSprite));
  for (Image* image : {menu_button_bg_play, menu_button_bg_settings, menu_button_bg_editor, menu_button_bg_exit,
                       menu_button_bg_difficulty_beginner, menu_button_bg_difficulty_easy,
                       menu_button_bg_difficulty_normal, menu_button_bg_difficulty_advanced,
                       menu_button_bg_difficulty_expert, menu_button_bg_difficulty_master,
                       menu_button_bg_difficulty_custom}) {
    if (image != nullptr) image->color = dayMode ? GameConst::menuButtonBGDay : GameConst::menuButtonBGNight;
  }
  const platform::FontMaterial* font = dayMode ? fontColorDayModeMaterial : fontColorNightModeMaterial;
  for (Text* text : themedTexts) {
    if (text != nullptr) text->fontSharedMaterial = font;
  }
  if (text_gui_finish_new_best_score_title != nullptr) {
    text_gui_finish_new_best_score_title->fontSharedMaterial =
        dayMode ? fontColorRecordScoreDayModeMaterial : fontColorRecordScoreNightModeMaterial;
  }
  const int difficulty = GameData::Instance().difficulty;
  if (PackNameKey(difficulty)[0] != '\0') {
    const int pack = difficulty == 9 ? 6 : difficulty;
    const platform::Color colour = GameConst::titleColors[static_cast<size_t>(pack * 2 + (dayMode ? 1 : 0))];
    if (text_gui_levels_difficulty_title != nullptr) text_gui_levels_difficulty_title->color = colour;
    if (text_gui_level_name != nullptr) text_gui_level_name->color = colour;
  }
  SetSprite(deepGUIBG, dayMode ? deepGUIBGWhite : deepGUIBGBlack);
  SetSprite(topRowGUIBG, dayMode ? lowRowGUIBGWhite : lowRowGUIBGBlack);
  SetSprite(highRowGUIBG, dayMode ? bottomRowGUIBGWhite : bottomRowGUIBGBlack);
  SetSprite(coverUpTop, dayMode ? coverUpWhite : coverUpBlack);
  SetSprite(coverUpBottom, dayMode ? coverUpWhite : coverUpBlack);
  for (Object* logo : {topMainGameLogoGO, exitGameLogoGO}) {
    if (logo == nullptr) continue;
    if (auto* image = logo->GetComponent<platform::Image>()) image->sprite = dayMode ? gameLogoWSprite : gameLogoBSprite;
  }
}

void GUIManager::ShowExitAppMenuButton() {
  PlaySound(SoundId::UIExitGame1);
  if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && audio->GetActualMusicId() != AudioManager::kCreditsMusicId) {
    audio->PrepareMusic(AudioManager::kCreditsMusicId);
    audio->StartMusic();
  }
  if (screenFader != nullptr) screenFader->MainMenuExitAppMenuClicked();
}

void GUIManager::ScreenFaderShowMainMenu() {
  if (screenFader != nullptr) screenFader->ShowMainMenu();
}

}  // namespace tonepath
