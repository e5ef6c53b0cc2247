// GUI hub: the settings menu, its volume steps and switches, and the progress-reset dialog.
#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/GlobalState.h"
#include "core/Packs.h"
#include "core/SaveStore.h"
#include "core/UiUtil.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;
using widget_steps::Show;

namespace {

// The dialog's buttons are shown and hidden through the object that holds the icon's button.
void ShowButtonOf(platform::Image* icon, bool shown) {
  // The object to switch is the icon's parent, so an icon without one is skipped.
  if (icon == nullptr || icon->gameObject().parent() == nullptr) return;
  icon->gameObject().parent()->SetActive(shown);
}

}  // namespace

// Opens the settings from a menu or back from the reset dialog. Only an entry from the main,
// difficulty or levels menu starts a new visit and records the values and the origin.
void GUIManager::ShowSettingsMenu() {
  PlaySound(SoundId::UIClick);
  const MenuState from = GlobalState::menuState;
  if (from == MenuState::mainMenu || from == MenuState::difficultyMenu || from == MenuState::levelsMenu) {
    // BackFromSettingsMenu compares against these three values to decide whether anything needs
    // saving.
    soundVolumeOnEntry = SaveStore::soundVolume;
    simpleSoundsOnEntry = SaveStore::simpleSounds;
    levelGridBGOnEntry = SaveStore::levelGridBG;
    // Two flags cover three origins: if both are false, the visit began in the levels menu. The
    // return path and the choice of icon rely on this.
    settingsFromDifficulty = from == MenuState::difficultyMenu;
    settingsFromMainMenu = from == MenuState::mainMenu;
  } else if (from == MenuState::infoMenu) {
    // Back from the reset dialog the visit goes on: a change made before the dialog still counts.
    if (AudioManager* audio = AudioManager::Instance()) audio->ResumeMusic();
  }
  // The levels icon only where the return goes to the levels menu; the home icon otherwise.
  const bool toLevels = !settingsFromDifficulty && !settingsFromMainMenu;
  Show(optionsHomeButtonGO, !toLevels);
  Show(optionsLevelsButtonGO, toLevels);
  if (screenFader != nullptr) screenFader->MainMenuSettingsMenuClicked();
}

void GUIManager::BackFromSettingsMenu(bool /*playSound*/) {
  // Compares values and does not count taps, so a switch turned on and off again is no change and
  // causes no write.
  settingsChanged = soundVolumeOnEntry != SaveStore::soundVolume || simpleSoundsOnEntry != SaveStore::simpleSounds ||
                    levelGridBGOnEntry != SaveStore::levelGridBG;
  if (settingsChanged) {
    // The version is written only after the settings themselves were saved, so it does not run
    // ahead of them.
    if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
    SaveStore::FlushSaves();
  }
  if (settingsFromDifficulty) {
    PlaySound(SoundId::UIClick);
    if (screenFader != nullptr) screenFader->MainMenuDifficultyMenuClicked();
  } else if (!settingsFromMainMenu) {
    // BackToLevelsMenu plays its own click, which is why this branch has no PlaySound.
    BackToLevelsMenu(true);
  } else {
    PlaySound(SoundId::UIClick);
    if (screenFader != nullptr) screenFader->ShowMainMenu();
  }
}

// The press is left to the inputs manager, as is the release in SoundVolumeButtonUp; the level is
// not changed here.
void GUIManager::SoundVolumeMinusButton() {
  if (inputsManager != nullptr) inputsManager->ButtonSoundMinus();
}

void GUIManager::SoundVolumePlusButton() {
  if (inputsManager != nullptr) inputsManager->ButtonSoundPlus();
}

void GUIManager::SoundVolumeButtonUp() {
  if (inputsManager != nullptr) inputsManager->SoundVolumeButtonUp();
}

void GUIManager::PrevSoundVolumeLevel() {
  // At 0 the method returns before touching the audio. NextSoundVolumeLevel does the same at 100.
  if (soundVolumeLevel < 1) return;
  ApplySoundVolumeLevel(UiUtil::StepDownClamp(soundVolumeLevel, 0, 100));
}

void GUIManager::NextSoundVolumeLevel() {
  if (soundVolumeLevel > 99) return;
  ApplySoundVolumeLevel(UiUtil::StepUpClamp(soundVolumeLevel, 0, 100));
}

// Expects a level from 0 to 100, which both callers ensure by clamping. Level 35 becomes a volume
// of 0.35. The clamp here covers only the volume, while the level is stored and shown as passed.
void GUIManager::ApplySoundVolumeLevel(std::int32_t level) {
  SaveStore::soundVolume = std::clamp(static_cast<float>(level) / 100.0f, 0.0f, 1.0f);
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeSoundVolume(SaveStore::soundVolume, true);
  soundVolumeLevel = level;
  SetText(optionsSoundVolumeText, std::to_string(level));
}

void GUIManager::SettingsSimpleSoundsButton() {
  PlaySound(SoundId::UIClick);
  // Changed in memory only; the write comes when BackFromSettingsMenu finds a difference.
  SaveStore::simpleSounds = !SaveStore::simpleSounds;
  if (optionsSimpleSoundsButtonImage != nullptr) {
    optionsSimpleSoundsButtonImage->sprite =
        SaveStore::simpleSounds ? audioSimpleSoundsOnSprite : audioSimpleSoundsOffSprite;
  }
}

void GUIManager::SettingsFieldBGButton() {
  PlaySound(SoundId::UIClick);
  // Any value other than 0 becomes 0, and 0 becomes 1, so after a tap the setting is one of those
  // two.
  SaveStore::levelGridBG = SaveStore::levelGridBG != 0 ? 0 : 1;
  InitFieldBGButton();
}

void GUIManager::ChangeSoundState() {
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeSoundState();
  // Comes after the audio manager's change, because the icons are chosen from
  // SaveStore::soundEnabled.
  UpdateSoundButtons();
}

void GUIManager::SwitchToFullscreenButton() { platform::Application::fullScreen = !platform::Application::fullScreen; }

void GUIManager::ShowInfoMenu() {
  PlaySound(SoundId::UIClick);
  SetText(infoMenuContentText, resetConfirmText);
  // Puts the dialog back to its question form, with confirm and cancel visible, since a finished
  // reset leaves only the options button showing.
  ShowButtonOf(infoConfirmButtonImage, true);
  ShowButtonOf(infoCancelButtonImage, true);
  ShowButtonOf(infoOptionsButtonImage, false);
  if (screenFader != nullptr) screenFader->MainMenuInfoMenuClicked();
}

void GUIManager::ConfirmResetAllLevels(bool /*playSound*/) {
  if (AudioManager* audio = AudioManager::Instance()) {
    // The alarm is stopped first, so it does not sound over the confirmation. The records are not
    // cleared here but in ResetAllLevels.
    audio->StopSound(SoundId::UIAlarm);
    audio->PlaySound(SoundId::UIResetLevelsConfirm);
  }
  if (screenFader != nullptr) screenFader->MainMenuConfirmResetAllLevelsClicked();
}

void GUIManager::ResetAllLevels() {
  for (const Pack& pack : kPacks) {
    // Filling in place clears the stars, scores and used-help marks but keeps the vectors' sizes,
    // so code that indexes them by level still fits.
    std::fill(pack.levelStates->begin(), pack.levelStates->end(), 0);
    std::fill(pack.levelScores->begin(), pack.levelScores->end(), 0);
    std::fill(pack.levelUsedHelp->begin(), pack.levelUsedHelp->end(), false);
  }
  // Flushed at once: a reset the player confirmed must not come undone when the game is killed.
  if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
  SaveStore::FlushSaves();
  SetText(infoMenuContentText, resetSuccessText);
  // The question has been answered, so confirm and cancel give way to the button back to the
  // settings.
  ShowButtonOf(infoConfirmButtonImage, false);
  ShowButtonOf(infoCancelButtonImage, false);
  ShowButtonOf(infoOptionsButtonImage, true);
}

void GUIManager::BackToSettingsMenu(bool /*playSound*/) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopSound(SoundId::UIAlarm);
    audio->ResumeMusic();
  }
  // While the menu state is still infoMenu, this keeps the values recorded on entry, so changes
  // made before the dialog are still found and saved on leaving.
  ShowSettingsMenu();
}

}  // namespace tonepath
