// The editor controller: leaving for the main scene. The exit button and its question, the slide-out,
// the settings saved on the way out (and on a quit while the editor is up), and the scene load behind the
// loading panel.
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "core/UiUtil.h"
#include "editor/AdMobManagerEditor.h"
#include "editor/InputsManagerEditor.h"
#include "editor/LevelEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AsyncLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;
using widget_steps::Show;
using widget_steps::ShowTextObject;

namespace {

bool SaveSettingsRecord() {
  const bool saved = SaveStore::SaveSettings(false);
  if (saved) SaveStore::SaveSettingsVersion(false);
  return saved;
}

}  // namespace

void LevelEditor::ExitEditorButton() {
  PlaySound(SoundId::UIExitGame1);
  if (GameData::Instance().isTesting) {
    for (GameObject* o : {loadLevelGO, saveLevelGO, gridSizeChangeGO, gridCleanGO}) Show(o, false);
    Show(exitEditorGO, true);
    Show(levelTextInfo, false);
    GlobalState::editorDialog = EditorDialog::QuitInEditor;
    return;
  }
  CountUsedPaths();
  if (usedPathCount == 0) {
    ExitEditorConfirm();
    return;
  }
  for (GameObject* o : {loadLevelGO, gridSizeChangeGO, gridCleanGO}) Show(o, false);
  Show(exitEditorGO, true);
  GlobalState::editorDialog = EditorDialog::QuitInEditor;
}

void LevelEditor::ExitEditorCancel() {
  PlaySound(SoundId::UIClick);
  Show(exitEditorGO, false);
  const GameData& model = GameData::Instance();
  if (!model.isTesting) {
    Show(loadLevelGO, true);
    GlobalState::editorDialog = EditorDialog::LoadInEditor;
  } else if (model.isWin) {
    Show(saveLevelGO, true);
    GlobalState::editorDialog = EditorDialog::SaveInEditor;
  } else {
    Show(levelTextInfo, true);
    GlobalState::editorDialog = EditorDialog::TextInfoInEditor;
  }
}

void LevelEditor::ExitEditorConfirm() {
  if (leaving_) return;
  leaving_ = true;
  PlaySound(SoundId::UIExitGame2);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  // Nothing takes input while the screen slides out: a second back key or a press on a button would
  // act on an editor that is already on its way out.
  GlobalState::menuState = MenuState::loading;
  if (inputsManagerEditor != nullptr) inputsManagerEditor->DisableActionMap();
  if (editorCanvasGroup != nullptr) {
    editorCanvasGroup->interactable = false;
    editorCanvasGroup->blocksRaycasts = false;
  }
  if (editorBottomPartAnimator != nullptr) editorBottomPartAnimator->SetTrigger(GameConst::triggerSlideOut);
  if (editorTopPartAnimator != nullptr) editorTopPartAnimator->SetTrigger(GameConst::triggerSlideOut);
}

void LevelEditor::ExitEditorConfirmAnimFinished() { QuitToMainScene(); }

void LevelEditor::QuitToMainScene() {
  if (settingsSaved_) return;
  GameData& model = GameData::Instance();
  model.isTesting = false;
  model.ResetLevelStats();
  SaveSettingsRecord();
  SaveStore::FlushSaves();
  settingsSaved_ = true;
  GlobalState::menuState = MenuState::loading;
  if (inputsManagerEditor != nullptr) inputsManagerEditor->DisableActionMap();
  StartRoutine(EditorLoadSceneRoutine::Run(EditorLoadSceneRoutine{GameConst::mainSceneName, nullptr, this}));
  GlobalState::interstitialRequestAllowed = true;
  GlobalState::rewardedRequestAllowed = true;
}

void LevelEditor::OnApplicationQuit() {
  // After QuitToMainScene nothing has changed the settings since its save.
  if (!settingsSaved_) SaveSettingsRecord();
}

void LevelEditor::ShowLoadProgress(float progress) {
  if (loadingBar != nullptr) loadingBar->SetValue(UiUtil::LoadProgressShown(progress));
  SetText(loadingText, UiUtil::LoadProgressText(progress));
}

platform::Routine LevelEditor::EditorLoadSceneRoutine::Run(EditorLoadSceneRoutine routine) {
  LevelEditor& e = *routine.editor;
  // The grid stands in the world behind the board area, so it goes with the area.
  for (GameObject* o :
       {e.saveLevelGO, e.loadLevelGO, e.editorBottomButtons, e.testScene, e.chessBoard, e.editorScene}) {
    Show(o, false);
  }
  Show(e.loadingPanel, true);
  Show(e.colorContainer, false);
  Show(e.editorTopRowGO, false);
  ShowTextObject(e.jsonFieldColorsInfoText, false);
  if (e.adMobManagerEditor != nullptr) {
    e.adMobManagerEditor->HideBanner();
    e.adMobManagerEditor->DestroyBanner();
  }
  routine.op = platform::SceneManager::LoadSceneAsync(routine.levelName);
  // The replace destroys the editor before the load reports done, which ends this routine; the last step
  // only runs where a load finishes with the editor still there, or never starts.
  while (routine.op != nullptr && !routine.op->isDone()) {
    e.ShowLoadProgress(routine.op->progress());
    co_await platform::WaitFrame{};
  }
  Show(e.loadingPanel, false);
}

}  // namespace tonepath
