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
#include "menus/GUIManagerPacks.h"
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

// Brings the settings, theme and exit screens into line with the saved settings and the current
// mode. The Init methods copy saved values into widgets, and the Prepare methods choose the header
// for the panel coming in. A theme switch flips the global mode, informs the board and then
// repaints the hub through ApplyDayNightTheme. The sprite choices read shared state in SaveStore,
// so those values must be up to date before the methods run.
void SetSprite(platform::Image* image, const platform::SpritePtr& sprite) {
  if (image != nullptr) image->sprite = sprite;
}

}  // namespace

// Passes the saved volume to the audio manager, then derives the whole-number level that the
// settings menu shows and steps. The saved settings have to be loaded before this runs.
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
  // Two yes-or-no values pick one of four sprites: grid or no grid, each in a day and a night
  // form. ApplyDayNightTheme makes the same choice, so a change here is needed there too.
  SetSprite(optionsFieldBGButtonImage, grid ? (day ? fieldBGGridBGWSprite : fieldBGGridBGBSprite)
                                            : (day ? fieldBGGridTransWSprite : fieldBGGridTransBSprite));
  // The board draws its field background with the grid overlay under the in-game container.
  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr &&
      levelsMenuManager->linkDot->gridBG != nullptr) {
    levelsMenuManager->linkDot->gridBG->enabled = grid;
  }
}

void GUIManager::UpdateSoundButtons() {
  // One icon goes to the sound button of all five panels, so they agree whichever panel the player
  // opens next.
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

// The new mode is copied to SaveStore in memory; nothing is written to storage here. The board is
// told directly, because ApplyDayNightTheme makes no such call on it.
void GUIManager::SwitchBetweenDayAndNightModeButton() {
  GlobalState::dayMode = !GlobalState::dayMode;
  SaveStore::savedDayMode = GlobalState::dayMode;
  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr) {
    levelsMenuManager->linkDot->SwitchDayNightMode(GlobalState::dayMode);
  }
  ApplyDayNightTheme(GlobalState::dayMode, true);
}

// Sets colours, sprites and font materials outright from the parameter instead of toggling them,
// so applying the same mode twice gives the same look. Pass withSound as false to repaint without
// the switch sound.
void GUIManager::ApplyDayNightTheme(bool dayMode, bool withSound) {
  if (levelsMenuManager != nullptr) levelsMenuManager->SwitchBetweenDayAndNightMode(dayMode);
  if (screenFader != nullptr) screenFader->SwitchBetweenDayAndNightMode(dayMode);
  if (withSound) PlaySound(dayMode ? SoundId::UILightSwitchOn : SoundId::UILightSwitchOff);
  for (Image* image : themeButtonBackgrounds) {
    // Entries in the theme lists may be null and are passed over, here and in the loops below.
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
    // The button shows the mode a tap would lead to, so day mode gets the night icon.
    SetSprite(image, dayMode ? nightModeSprite : dayModeSprite);
  }
  const bool grid = SaveStore::levelGridBG != 0;
  SetSprite(optionsFieldBGButtonImage, grid ? (dayMode ? fieldBGGridBGWSprite : fieldBGGridBGBSprite)
                                            : (dayMode ? fieldBGGridTransWSprite : fieldBGGridTransBSprite));
  const platform::Color32 menuButtonBG = dayMode ? GameConst::menuButtonBGDay : GameConst::menuButtonBGNight;
  for (Image* image : {menu_button_bg_play, menu_button_bg_settings, menu_button_bg_editor, menu_button_bg_exit}) {
    if (image != nullptr) image->color = menuButtonBG;
  }
  for (const GuiPackFields& fields : kGuiPackFields) {
    // The difficulty buttons share the main menu's button colour. They are reached through the
    // pack table, so a new row there is themed without a change here.
    if (Image* image = this->*fields.button) image->color = menuButtonBG;
  }
  const platform::FontMaterial* font = dayMode ? fontColorDayModeMaterial : fontColorNightModeMaterial;
  for (Text* text : themedTexts) {
    if (text != nullptr) text->fontSharedMaterial = font;
  }
  if (text_gui_finish_new_best_score_title != nullptr) {
    // Set after the loop over themedTexts, so the record title keeps its own material even if that
    // list contains it.
    text_gui_finish_new_best_score_title->fontSharedMaterial =
        dayMode ? fontColorRecordScoreDayModeMaterial : fontColorRecordScoreNightModeMaterial;
  }
  // The level title's colour depends on both the pack and the mode. An unknown difficulty leaves
  // the two texts as they are.
  if (const Pack* pack = FindPack(GameData::Instance().difficulty)) {
    // Worked out from the parameter and not from the cached titleColor fields, which are refilled
    // in PrepareLevel.
    const platform::Color colour = pack->TitleColor(dayMode);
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
    // A logo object without an Image component is left alone.
    if (auto* image = logo->GetComponent<platform::Image>()) image->sprite = dayMode ? gameLogoWSprite : gameLogoBSprite;
  }
}

void GUIManager::ShowExitAppMenuButton() {
  PlaySound(SoundId::UIExitGame1);
  // The credits music is started only if it is not already the current piece, so opening the exit
  // dialog again does not restart it.
  if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && audio->GetActualMusicId() != AudioManager::kCreditsMusicId) {
    audio->PrepareMusic(AudioManager::kCreditsMusicId);
    audio->StartMusic();
  }
  if (screenFader != nullptr) screenFader->MainMenuExitAppMenuClicked();
}

// Goes to the main menu without the click or the music start that ShowMainMenu can add.
void GUIManager::ScreenFaderShowMainMenu() {
  if (screenFader != nullptr) screenFader->ShowMainMenu();
}

}  // namespace tonepath
