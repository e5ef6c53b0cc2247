// GUI hub: level start, restart, next level and quit, and the in-game bottom bar's button sets.
#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "board/TouchDotsCenter.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/GlobalState.h"
#include "core/LevelManager.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/GUIManagerPacks.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "services/AdvertService.h"
#include "menus/WidgetSteps.h"
#include "services/AnalyticsManager.h"

namespace tonepath {

using widget_steps::Show;
using widget_steps::PlaySound;
using widget_steps::SetText;

namespace {

// Takes the hub through the life of a level: start, restart, next level and the quits. The button
// handlers play a sound and pass the request to the screen fader, and the confirmed ones first
// clear the three game flags through StopLevel. The Prepare methods then reset the level's data
// and displays, and StartGameFaderFinished, which the restart and next-level endings share, sets
// the game running. The button sets of the bottom bar go through ShowBottomSet, so showing one
// hides the others.
void StopLevel() {
  GlobalState::gameRunning = false;
  GlobalState::gamePaused = false;
  GlobalState::gameFinished = false;
}

}  // namespace

// ---- Button handlers ----

void GUIManager::RestartGameButton() {
  PlaySound(SoundId::UIGridClean);
  if (screenFader != nullptr) screenFader->InGameBotMenuRestartGameClicked();
}

// The same confirmation serves the finish menu and the in-game prompt, and the menu state only
// picks the sound. The flags are cleared before the fader starts, so the game does not count as
// running during the transition.
void GUIManager::RestartGameConfirmed(bool /*playSound*/) {
  PlaySound(GlobalState::menuState == MenuState::finishMenu ? SoundId::UIClick : SoundId::UIGridCleanConfirm);
  StopLevel();
  if (screenFader != nullptr) screenFader->InGameBotMenuRestartGameConfirmed();
}

void GUIManager::RestartGameCanceled(bool /*playSound*/) {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuRestartGameCanceled();
}

void GUIManager::NextLevelButton() {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuNextLevelClicked();
}

void GUIManager::QuitToLevelsMenu(bool /*playSound*/) {
  PlaySound(SoundId::UIGridChange);
  if (screenFader != nullptr) screenFader->InGameBotMenuQuitToLevelsClicked();
}

void GUIManager::QuitToLevelsMenuConfirmed(bool /*playSound*/) {
  PlaySound(GlobalState::menuState == MenuState::finishMenu ? SoundId::UIClick : SoundId::UIGridChangeConfirm);
  StopLevel();
  if (screenFader != nullptr) screenFader->InGameBotMenuQuitToLevelsConfirmed();
}

void GUIManager::QuitToLevelsMenuCanceled(bool /*playSound*/) {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuQuitToLevelsCanceled();
}

// Leaves without a confirmation step. The menu state goes to loading and the game manager quits
// the game before the fader is asked for the main menu.
void GUIManager::QuitToMainButton() {
  PlaySound(SoundId::UIClick);
  GlobalState::menuState = MenuState::loading;
  StopLevel();
  if (gameManager != nullptr) gameManager->QuitGame();
  if (screenFader != nullptr) screenFader->MainMenuQuitToMainMenuClicked();
}

// ---- Level preparation ----

void GUIManager::RefreshTitleColors() {
  // Refills the cached title colour of each pack for the current mode. RowOf finds the pack's row
  // in kGuiPackFields, and the member pointer there names the field on this hub.
  for (const Pack& pack : kPacks) this->*kGuiPackFields[RowOf(pack)].titleColor = pack.TitleColor(GlobalState::dayMode);
}

// Common body of the three Prepare methods below, which each set exactly one flag. The steps that
// are not guarded by a flag run for a start, a restart and a next level alike.
void GUIManager::PrepareLevel(bool isStart, bool isRestart, bool isNext) {
  GameData& data = GameData::Instance();
  if (isNext) {
    const int last = data.totalLevel[static_cast<size_t>(data.difficulty)] - 1;
    // Wraps to the first level after the last one. With 50 levels last is 49, so level index 48
    // moves on to 49 and 49 goes back to 0.
    data.cLevel = data.cLevel < last ? data.cLevel + 1 : 0;
  }
  PlaySound(SoundId::gameStarted);
  if (isStart) {
    if (text_gui_levels_difficulty_title != nullptr) text_gui_levels_difficulty_title->gameObject().SetActive(true);
    ShowOnlyHeader(inGameTopHUD);
    ShowBottomSet(inGameBottomButtonsGO);
  }
  // A next level leaves the bottom bar's mode as it was; only a start or a restart puts it back to
  // InGame.
  if (isStart || isRestart) GlobalState::bottomMenuMode = BottomMenuMode::InGame;
  GlobalState::newBestScore = false;
  ResetHintButtons();
  data.ResetLevelStats();
  // The board is reached through the levels menu and may be absent, so both its clearing here and
  // its Init further down test this pointer.
  LinkDot* board = levelsMenuManager != nullptr ? levelsMenuManager->linkDot : nullptr;
  if (board != nullptr) board->ClearData();
  SetText(text_gui_help_used_count, "0");
  InsertLevelProgressCompleteCount(0);
  SetText(text_gui_level_tries_count, "0");
  InsertLevelHelpUsedCount(0);
  UpdateGameTimer(0, 0, 0);
  RefreshTitleColors();
  FillLevelHeader();
  if (gameManager != nullptr && gameManager->levelManager != nullptr) {
    // The level manager gets its own prepare step after the old board data is cleared and before
    // the board is set up again by Init.
    LevelManager& clock = *gameManager->levelManager;
    if (isStart) clock.StartGamePrepare();
    if (isRestart) clock.RestartLevelPrepare();
    if (isNext) clock.NextLevelPrepare();
  }
  if (inputsManager != nullptr && inputsManager->touchDotsCenter != nullptr) inputsManager->touchDotsCenter->ResetData();
  if (board != nullptr) board->Init(true, true);
  // Runs before the three texts below, which print the try limits for one, two and three stars.
  ComputeStarThresholds();
  InsertStars1Count(oneStarTries);
  SetText(text_gui_level_stars2_count, std::to_string(twoStarTries));
  SetText(text_gui_level_stars3_count, std::to_string(threeStarTries));
  // Restarts count as well as new levels, since they come through this method too.
  GlobalState::levelsSinceLastAd += 1;
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportSinglePlayerLevelStartEvent();
  // Asks for an interstitial only when none is ready and a request is allowed. Clearing the flag
  // keeps the following prepares from asking again until it is set elsewhere.
  if (adMobManager != nullptr && !adMobManager->InterstitialAdIsReadyToView() &&
      GlobalState::interstitialRequestAllowed) {
    adMobManager->RequestInterstitial();
    GlobalState::interstitialRequestAllowed = false;
  }
}

void GUIManager::StartGamePrepare() { PrepareLevel(true, false, false); }
void GUIManager::RestartGamePrepare() { PrepareLevel(false, true, false); }
void GUIManager::NextLevelPrepare() { PrepareLevel(false, false, true); }

// Only here does gameRunning become true, so a level that has been prepared does not run until its
// fade has ended.
void GUIManager::StartGameFaderFinished() {
  GlobalState::gameRunning = true;
  GlobalState::gamePaused = false;
  GlobalState::gameFinished = false;
  if (gameManager != nullptr && gameManager->levelManager != nullptr) gameManager->levelManager->EnableStartGUITimer();
}
void GUIManager::RestartGameFaderFinished() { StartGameFaderFinished(); }
void GUIManager::NextLevelFaderFinished() { StartGameFaderFinished(); }

// ---- Quits ----

void GUIManager::QuitToLevelsMenuPrepare(bool /*playSound*/) {
  // Puts the normal buttons back in place of the quit prompt, so the prompt is not still showing
  // when the next level opens.
  InGameBotMenuPrepare();
  FillLevelsTitle(GameData::Instance().difficulty);
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportSinglePlayerLevelQuitEvent();
}

void GUIManager::QuitToMainPrepare() {
  // With no board there is nothing to hide or clear, and the method leaves early.
  if (levelsMenuManager == nullptr || levelsMenuManager->linkDot == nullptr) return;
  LinkDot& board = *levelsMenuManager->linkDot;
  Show(board.inGameContainer, false);
  Show(board.container, false);
  board.ClearData();
}

// ---- The bottom bar's four button sets ----

void GUIManager::ShowBottomSet(platform::GameObject* shown) {
  // One pass over all four sets switches on the one that matches and switches off the rest, so two
  // sets are not left visible together.
  for (platform::GameObject* set : {inGameBottomButtonsGO, inGameQuitGameBottomButtonsGO,
                                     inGameGameRestartBottomButtonsGO, inGameGameWatchAdBottomButtonsGO}) {
    Show(set, set == shown);
  }
}

void GUIManager::InGameBotMenuPrepare() { ShowBottomSet(inGameBottomButtonsGO); }
void GUIManager::InGameQuitBotMenuPrepare() { ShowBottomSet(inGameQuitGameBottomButtonsGO); }
void GUIManager::InGameRestartBotMenuPrepare() { ShowBottomSet(inGameGameRestartBottomButtonsGO); }
void GUIManager::InGameWatchAdBotMenuPrepare() { ShowBottomSet(inGameGameWatchAdBottomButtonsGO); }

// Differs from InGameBotMenuPrepare in that it also resets the recorded mode, so the mode and the
// visible buttons agree.
void GUIManager::ResetBottomMenu() {
  ShowBottomSet(inGameBottomButtonsGO);
  GlobalState::bottomMenuMode = BottomMenuMode::InGame;
}

void GUIManager::InGameBottomMenuReset() { ResetBottomMenu(); }

}  // namespace tonepath
