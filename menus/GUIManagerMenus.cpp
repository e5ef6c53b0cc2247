// GUI hub: the main, difficulty and levels menus.
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/TextTable.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/GUIManagerPacks.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::Show;
using widget_steps::ShowTextObject;
using widget_steps::PlaySound;
using widget_steps::SetText;

// Drives the main, difficulty and levels menus. The Show and Back handlers play a click and hand
// the change of screen to the screen fader, while the Prepare methods set up headers, counters and
// level buttons for the screen that is coming in. The chosen difficulty is kept in GameData, where
// the way back to the levels menu and the level code read it again, so it has to be stored before
// they run.
const char* GUIManager::PackNameKey(int difficulty) {
  const Pack* pack = FindPack(difficulty);
  // An unknown difficulty gives an empty key, which FillLevelsTitle takes as a reason to leave the
  // title alone.
  return pack != nullptr ? pack->nameKey : "";
}

void GUIManager::ShowOnlyHeader(Object* header) {
  for (Object* o : {mainHeaderTopHUD, levelsHeaderTopHUD, settingsHeaderTopHUD, inGameTopHUD, exitHeaderTopHUD}) {
    // The wanted header is skipped rather than switched off and on again, so one that is already
    // visible stays active throughout.
    if (o != header) Show(o, false);
  }
  Show(header, true);
}

void GUIManager::MainMenuPrepare() {
  ShowOnlyHeader(mainHeaderTopHUD);
  RefreshEditorButton();
}

// The menu takes no touches or action-map input from here until its slide-in has ended; both are
// switched on together.
void GUIManager::MainMenuBottomAnimSlideInFinished() {
  if (screenFader != nullptr) ScreenFader::SetInteractive(screenFader->menuMainCanvasGrp, true);
  if (inputsManager != nullptr) inputsManager->EnableActionMap(MenuState::mainMenu);
}

void GUIManager::ShowMainMenu(bool clickSound, bool withMusic) {
  if (clickSound) PlaySound(SoundId::UIClick);
  if (withMusic) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PrepareMusic(10);
      audio->StartMusic();
    }
  }
  if (screenFader != nullptr) screenFader->ShowMainMenu();
}

void GUIManager::BackToMainMenu() {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->ShowMainMenu();
}

void GUIManager::ShowDifficultyMenu(bool clickSound) {
  if (clickSound) PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->MainMenuDifficultyMenuClicked();
}

void GUIManager::BackToDifficultyMenu() {
  PlaySound(SoundId::UIClick);
  // Going back uses the same fader request as going forward from the main menu.
  if (screenFader != nullptr) screenFader->MainMenuDifficultyMenuClicked();
}

void GUIManager::DifficultyMenuPrepare() {
  ShowOnlyHeader(mainHeaderTopHUD);
  const GameData& data = GameData::Instance();
  for (const Pack& pack : kPacks) {
    const int total = data.totalLevel[static_cast<size_t>(pack.difficulty)];
    const std::vector<std::int32_t>& stars = *pack.levelStates;
    int solved = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
      // A level counts as solved from one star up. Entries beyond the pack's level count are
      // ignored: with 60 levels and 100 stored entries, only indexes 0 to 59 can count, and 12
      // solved levels show as "12/60".
      if (stars[i] >= 1 && static_cast<int>(i) < total) ++solved;
    }
    SetText(this->*kGuiPackFields[RowOf(pack)].status, std::to_string(solved) + "/" + std::to_string(total));
  }
}

void GUIManager::ShowLevelsMenu(int difficulty) {
  PlaySound(SoundId::UIClick);
  // Stored before the fader is called, because PrepareLevel and BackToLevelsMenu take the
  // difficulty from here and not from a parameter.
  GameData::Instance().difficulty = difficulty;
  FillLevelsTitle(difficulty);
  if (screenFader != nullptr) screenFader->MainMenuLevelsMenuClicked();
}

void GUIManager::BackToLevelsMenu(bool /*playSound*/) {
  PlaySound(SoundId::UIClick);
  FillLevelsTitle(GameData::Instance().difficulty);
  if (screenFader != nullptr) screenFader->MainMenuLevelsMenuClicked();
}

void GUIManager::FillLevelsTitle(int difficulty) {
  const std::string key = PackNameKey(difficulty);
  // Without a pack name or a title widget the old title stays, so no half-built text is shown.
  if (key.empty() || text_menu_title_levels == nullptr) return;
  text_menu_title_levels->text = TextTable::GetText(key) + " " + TextTable::GetText("menu_title_levels");
}

void GUIManager::LevelsMenuPrepare(bool withMusic) {
  if (withMusic) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PrepareMusic(10);
      audio->StartMusic();
    }
  }
  ShowTextObject(text_gui_levels_difficulty_title, false);
  ShowOnlyHeader(levelsHeaderTopHUD);
  if (levelsMenuManager != nullptr) {
    // Coming back from a level, the board is emptied and both its containers are hidden before the
    // level buttons are set up.
    if (LinkDot* board = levelsMenuManager->linkDot) {
      board->ClearData();
      Show(board->inGameContainer, false);
      Show(board->container, false);
    }
    levelsMenuManager->InitLevelButtons();
  }
}

void GUIManager::StartGameButton(bool playSound) {
  if (playSound) PlaySound(SoundId::UIClick);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(0.5f);
  // The game stays stopped during the transition; StartGameFaderFinished sets gameRunning when the
  // level may begin.
  GlobalState::gameRunning = false;
  GlobalState::gamePaused = false;
  GlobalState::gameFinished = false;
  if (screenFader != nullptr) screenFader->MainMenuLevelNumClicked();
}

void GUIManager::ShowQuestsMenu() { PlaySound(SoundId::UIClick); }

void GUIManager::ChangeBG(int /*background*/) { PlaySound(SoundId::UIClick); }

}  // namespace tonepath
