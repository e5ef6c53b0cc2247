// The editor controller: the grid size and clean flows with their questions, the closing of an open
// question, and the sound button of the main row.
#include "audio/AudioManager.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "editor/LevelEditor.h"
#include "menus/WidgetSteps.h"
#include "services/ScreenshotHandler.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::Show;

// Changes the grid size or cleans the board, asking first when drawn paths would be lost. A press
// counts the non-empty paths: with none it resets the grid at once, otherwise it shows a question
// in place of the load panel and notes it in GlobalState::editorDialog. The confirm and cancel
// handlers bring the load panel back and return the dialog state to LoadInEditor, and
// CheckBottomMenuState does the same for a question left open.
std::int32_t LevelEditor::NextGridSize(std::int32_t n) {
  // The maximum wraps to the minimum, and a value outside the range also lands on the minimum.
  return n >= kMinGridSize && n < kMaxGridSize ? n + 1 : kMinGridSize;
}

void LevelEditor::CountUsedPaths() {
  // A snapshot that goes stale as the drawing changes, so handlers recount right before testing
  // it. Paths of 4, 0 and 7 cells give 2.
  usedPathCount = 0;
  for (const auto& path : paths) usedPathCount += path.empty() ? 0 : 1;
}

void LevelEditor::GridSizeNext() {
  PlaySound(SoundId::UIGridChange);
  CountUsedPaths();
  if (usedPathCount == 0) {
    gridSizeSelected = NextGridSize(gridSizeSelected);
    GameData::Instance().bsize = gridSizeSelected;
    ResetGrid();
    return;
  }
  Show(loadLevelGO, false);
  Show(gridSizeChangeGO, true);
  Show(gridCleanGO, false);
  Show(exitEditorGO, false);
  GlobalState::editorDialog = EditorDialog::GridChangeInEditor;
}

void LevelEditor::GridSizeNextConfirm() {
  PlaySound(SoundId::UIGridChangeConfirm);
  Show(loadLevelGO, true);
  Show(gridSizeChangeGO, false);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  // The size steps only here, so a cancel leaves both the selection and the model's size as they
  // were.
  gridSizeSelected = NextGridSize(gridSizeSelected);
  GameData::Instance().bsize = gridSizeSelected;
  ResetGrid();
}

void LevelEditor::GridSizeNextCancel() {
  PlaySound(SoundId::UIClick);
  Show(loadLevelGO, true);
  Show(gridSizeChangeGO, false);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
}

void LevelEditor::ClearButton() {
  PlaySound(SoundId::UIGridClean);
  // During a test the grid is reset without a question, and the dialog state stays as it is.
  if (!GameData::Instance().isTesting) {
    CountUsedPaths();
    if (usedPathCount > 0) {
      Show(loadLevelGO, false);
      Show(gridSizeChangeGO, false);
      Show(gridCleanGO, true);
      Show(exitEditorGO, false);
      GlobalState::editorDialog = EditorDialog::CleanInEditor;
      return;
    }
  }
  ResetGrid();
}

void LevelEditor::GridCleanConfirm() {
  PlaySound(SoundId::UIGridCleanConfirm);
  Show(loadLevelGO, true);
  Show(gridCleanGO, false);
  Show(gridSizeChangeGO, false);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  ResetGrid();
}

void LevelEditor::GridCleanCancel() {
  PlaySound(SoundId::UIClick);
  Show(loadLevelGO, true);
  Show(gridCleanGO, false);
  Show(gridSizeChangeGO, false);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
}

void LevelEditor::CheckBottomMenuState() {
  const EditorDialog d = GlobalState::editorDialog;
  // Only an open question is closed; in any other dialog state the panels are left alone.
  if (d != EditorDialog::GridChangeInEditor && d != EditorDialog::QuitInEditor && d != EditorDialog::CleanInEditor) {
    return;
  }
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  Show(loadLevelGO, true);
  for (GameObject* o : {saveLevelGO, gridSizeChangeGO, gridCleanGO, exitEditorGO, levelTextInfo}) Show(o, false);
}

void LevelEditor::ChangeSoundState() {
  // The button is refreshed even when there is no audio manager.
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeSoundState();
  UpdateSoundButton();
}

void LevelEditor::TakeSnapshotNow() { ScreenshotHandler::TakeScreenshot_Static(1080, 1920); }

}  // namespace tonepath
