#pragma once
// What the input handlers ask of the GUI hub: the steps of the pause key, the back key and the volume
// repeat. GUIManager implements it and the scene hands it to InputsManager as its `guiManager`; the input
// library thus needs nothing of the menus library. `ScreenFaderShowMainMenu` is the hub's
// `screenFader.ShowMainMenu()`, the main-menu transition without a click sound.

namespace tonepath {

class InputGuiHub {
 public:
  virtual ~InputGuiHub() = default;

  // In-game bottom bar and its prompts.
  virtual void QuitToLevelsMenu(bool playSound) = 0;
  virtual void QuitToLevelsMenuCanceled(bool playSound) = 0;
  virtual void RestartGameCanceled(bool playSound) = 0;
  virtual void WatchAdButtonCanceled(bool playSound) = 0;

  // One step back from a menu.
  virtual void ShowExitAppMenuButton() = 0;
  virtual void ScreenFaderShowMainMenu() = 0;
  virtual void BackToDifficultyMenu() = 0;
  virtual void BackFromSettingsMenu(bool playSound) = 0;
  virtual void QuitToLevelsMenuConfirmed(bool playSound) = 0;
  virtual void BackToSettingsMenu(bool playSound) = 0;
  virtual void BackToMainMenu() = 0;

  // One sound-volume step; both stop by themselves at 0 and 100.
  virtual void NextSoundVolumeLevel() = 0;
  virtual void PrevSoundVolumeLevel() = 0;
};

}  // namespace tonepath
