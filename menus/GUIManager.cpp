// GUI hub: creation, start, app loading and the frame step.
#include "menus/GUIManager.h"

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "core/UiUtil.h"
#include "input/InputsManager.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "services/AdvertService.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::Show;
using widget_steps::SetText;

void GUIManager::Awake() {
  GameData::Instance().ResetLevelStats();
  if (text_gui_levels_difficulty_title != nullptr) text_gui_levels_difficulty_title->gameObject().SetActive(false);
  Show(mainOutGameTopMenu, true);
  Show(topMainGameNameGO, true);
  Show(mainHeaderTopHUD, true);
  Show(levelsHeaderTopHUD, false);
  Show(settingsHeaderTopHUD, false);
  Show(inGameTopHUD, false);
  Show(exitHeaderTopHUD, false);
  Show(loadingPanel, false);
  SetText(creditsVersionNumberText, platform::Application::version());
  // Saved data has to be loaded before Start, which copies savedDayMode into the live state.
  LoadAll();
  // MapsFor has no entry for loading, so EnableActionMap changes nothing in this state, and the
  // volume repeat is idle too.
  GlobalState::menuState = MenuState::loading;
  GlobalState::editorRequested = false;
  GlobalState::adsEnabled = true;
}

void GUIManager::LoadAll() {
  SaveStore::LoadAll();
  SwitchLanguages();
}

void GUIManager::Start() {
  // Turns off the UI map that InputsManager::Awake leaves on, so no mapped action arrives until a
  // menu state enables its maps.
  if (inputsManager != nullptr) inputsManager->DisableActionMaps();
  InitSoundSettings();
  InitFieldBGButton();
  UpdateSoundButtons();
  ResetBottomMenu();
  GlobalState::dayMode = SaveStore::savedDayMode;
  // The board is optional here, but the theme below is applied either way, from the same dayMode
  // value.
  if (levelsMenuManager != nullptr && levelsMenuManager->linkDot != nullptr) {
    levelsMenuManager->linkDot->SwitchDayNightMode(GlobalState::dayMode);
  }
  ApplyDayNightTheme(GlobalState::dayMode, false);
  RefreshEditorButton();
}

// The start fader is cleared only on the first call, so appLoaded must be set after that test. A
// later call still shows the main menu and, with ads initialized, requests a banner again.
void GUIManager::OnAppLoaded() {
  if (!GlobalState::appLoaded && screenFader != nullptr) screenFader->OverAllFaderClearStartApp();
  if (AdvertStartupService* init = AdvertStartupService::Instance()) init->FindGUIManager();
  ShowMainMenuAtStart(false);
  if (GlobalState::adsInitialized && adMobManager != nullptr) adMobManager->RequestBannerAd();
  GlobalState::appLoaded = true;
}

void GUIManager::ShowMainMenuAtStart(bool /*clickSound*/) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PrepareMusic(10);
    audio->StartMusic();
  }
  if (screenFader != nullptr) screenFader->MainMenuShow(false);
}

// Call once per frame: the volume repeat counts calls, so a second call would double its speed.
// The fader runs first, so a menuState it changes here is the one the input step tests in the same
// frame.
void GUIManager::UpdateMe() {
  if (screenFader != nullptr) screenFader->UpdateMe();
  if (inputsManager != nullptr) inputsManager->UpdateMe();
  fpsValue = UiUtil::CountFps();
  fpsUnscaledText = UiUtil::UnscaledFpsText();
  fpsScaledText = UiUtil::ScaledFpsText();
}

}  // namespace tonepath
