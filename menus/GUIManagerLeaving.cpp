// GUI hub: leaving the main scene. The exit dialog's confirmation and its fade to the quit, the save an
// orderly quit makes when it bypasses that dialog, and the editor's entry with its scene-loading routine.
#include "audio/AudioManager.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "core/UiUtil.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "services/AdvertService.h"
#include "menus/ScreenFader.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsManager.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;
using widget_steps::Show;
using widget_steps::ShowTextObject;

// ---- Exit ----

void GUIManager::SaveAllRecords() {
  if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
  if (SaveStore::SaveCustomUsed(false)) SaveStore::SaveCustomUsedVersion(false);
  if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
  recordsSavedForQuit = true;
}

void GUIManager::ExitAppConfirmButton() {
  PlaySound(SoundId::UIExitGame2);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(0.4f);
  SaveAllRecords();
  GlobalState::menuState = MenuState::loading;
  if (adMobManager != nullptr) {
    adMobManager->HideBanner();
    adMobManager->DestroyBanner();
  }
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportEventOnAppQuit();
  if (screenFader != nullptr) screenFader->OverAllFaderBlackQuitApp();
}

void GUIManager::ExitAppFaderFinished() {
  GlobalState::gameRunning = false;
  GlobalState::gamePaused = false;
  GlobalState::gameFinished = false;
  platform::Application::Quit();
}

void GUIManager::Exitus() { platform::Application::Quit(); }

void GUIManager::OnApplicationQuit() {
  // After the exit dialog nothing has changed since its save: the records stand as it wrote them.
  if (!recordsSavedForQuit) SaveAllRecords();
}

// ---- Editor entry ----

void GUIManager::RefreshEditorButton() {
  const bool open = platform::SceneManager::HasScene(GameConst::levelEditorSceneName);
  if (menu_button_bg_editor != nullptr) {
    if (auto* button = menu_button_bg_editor->gameObject().GetComponent<platform::Button>()) button->interactable = open;
  }
  if (text_menu_button_editor != nullptr) text_menu_button_editor->color.a = open ? 1.0f : 0.4f;
}

void GUIManager::LoadEditor() {
  PlaySound(SoundId::UIClick);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(0.5f);
  if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
  SaveStore::FlushSaves();
  GlobalState::menuState = MenuState::loading;
  GlobalState::editorRequested = true;
  if (inputsManager != nullptr) inputsManager->DisableActionMaps();
  if (screenFader != nullptr) screenFader->LoadEditor();
}

void GUIManager::LoadEditorAnimFinished() {
  // Both ends of the editor's slide-out may report; one load is enough.
  if (!GlobalState::editorRequested || sceneLoadStarted) return;
  sceneLoadStarted = true;
  StartRoutine(LoadSceneRoutine::Run(LoadSceneRoutine{GameConst::levelEditorSceneName, nullptr, this}));
}

// ---- Scene loading ----

void GUIManager::BeginSceneLoad() {
  if (screenFader != nullptr) screenFader->DisableMenus();
  Show(loadingPanel, true);
  ShowTextObject(text_gui_levels_difficulty_title, false);
  Show(topMainGameNameGO, false);
  Show(mainHeaderTopHUD, false);
  if (adMobManager != nullptr) {
    adMobManager->HideBanner();
    adMobManager->DestroyBanner();
  }
}

void GUIManager::ShowLoadProgress(float progress) {
  if (loadingBar != nullptr) loadingBar->SetValue(UiUtil::LoadProgressShown(progress));
  SetText(loadingText, UiUtil::LoadProgressText(progress));
}

void GUIManager::SceneLoadRefused() {
  Show(loadingPanel, false);
  Show(topMainGameNameGO, true);
  GlobalState::editorRequested = false;
  sceneLoadStarted = false;
  // The slide-out took the main menu and the top bar away whole; they come back as at launch, and the
  // main menu's input map comes on when the slide-in ends.
  ShowMainMenuAtStart(false);
  if (GlobalState::adsInitialized && adMobManager != nullptr) adMobManager->RequestBannerAd();
}

platform::Routine GUIManager::LoadSceneRoutine::Run(LoadSceneRoutine routine) {
  GUIManager& hub = *routine.hub;
  hub.BeginSceneLoad();
  routine.op = platform::SceneManager::LoadSceneAsync(routine.levelName);
  if (routine.op == nullptr) {
    hub.SceneLoadRefused();
    co_return;
  }
  // The replace destroys the hub before the load reports done, which ends this routine; the last step
  // only runs where a load finishes with the hub still there.
  while (!routine.op->isDone()) {
    hub.ShowLoadProgress(routine.op->progress());
    co_await platform::WaitFrame{};
  }
  Show(hub.loadingPanel, false);
}

}  // namespace tonepath
