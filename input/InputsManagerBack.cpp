// The back key: one step back from the menu shown, through the operations the menus' buttons use.

#include "core/GlobalState.h"
#include "input/InputsManager.h"

namespace tonepath {

void InputsManager::OnBack(const CallbackContext& context) {
  if (!context.performed()) return;
  if (guiManager != nullptr) {
    switch (GlobalState::menuState) {
      case MenuState::mainMenu: guiManager->ShowExitAppMenuButton(); break;
      case MenuState::difficultyMenu: guiManager->ScreenFaderShowMainMenu(); break;
      case MenuState::levelsMenu: guiManager->BackToDifficultyMenu(); break;
      case MenuState::settingsMenu: guiManager->BackFromSettingsMenu(true); break;
      case MenuState::finishMenu: guiManager->QuitToLevelsMenuConfirmed(true); break;
      case MenuState::infoMenu: guiManager->BackToSettingsMenu(true); break;
      case MenuState::exitMenu: guiManager->BackToMainMenu(); break;
      default: break;
    }
  }
  ClearSelection();
}

}  // namespace tonepath
