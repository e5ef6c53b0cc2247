// The editor controller: the test of the level being made on the ordinary board view, its restart, and
// the hint of the test mode.
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "editor/LevelEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "editor/UseHelpEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::Show;
using widget_steps::ShowTextObject;

namespace {

// A null button is passed over, so a scene that leaves one unset still runs the rest of the mode
// switch. Hiding acts on the button's whole game object, while `interactable` only decides whether
// it can be pressed.
void SetButton(platform::Button* button, bool shown, bool interactable) {
  if (button == nullptr) return;
  button->gameObject().SetActive(shown);
  button->interactable = interactable;
}

void SetInteractable(platform::Button* button, bool interactable) {
  if (button != nullptr) button->interactable = interactable;
}

// The object is shown before its text is written; a null text skips both.
void ShowInfo(platform::Text* text, const std::string& value) {
  if (text == nullptr) return;
  ShowTextObject(text, true);
  text->text = value;
}

// Builds the test board from the level under test (the model's testData while it is testing).
void BuildTestBoard(platform::GameObject* linkdotgame) {
  if (linkdotgame == nullptr) return;
  // The object is activated even when it has no LinkDot component; in that case nothing is built
  // on it.
  linkdotgame->SetActive(true);
  if (auto* board = linkdotgame->GetComponent<LinkDot>()) {
    // ClearData comes before Init so that the new board is not built over what the last run left
    // behind.
    board->ClearData();
    board->Init(true, true);
  }
}

}  // namespace

// Toggles between editing and testing, with `editMode` naming the mode being left: true enters the
// test, false returns to the editor. Each branch sets the panels, the buttons and the dialog state
// in full, so a widget added to one branch usually needs its counterpart in the other.
void LevelEditor::Play() {
  GameData& model = GameData::Instance();
  model.ResetLevelStats();
  if (jsonFieldColorsInfoText != nullptr) jsonFieldColorsInfoText->fontSharedMaterial = ThemeFont();
  // With no level to test, the editor stays in edit mode with its panels unchanged, though the
  // level stats have been reset by then.
  if (editMode && tempLevel.IsNull()) return;

  if (editMode) {
    PlaySound(SoundId::UITestLevel);
    Show(levelTextInfo, true);
    for (GameObject* o : {loadLevelGO, gridCleanGO, gridSizeChangeGO, exitEditorGO, colorContainer}) Show(o, false);
    Show(testScene, true);
    Show(editorScene, false);
    GlobalState::editorDialog = EditorDialog::TextInfoInEditor;
    SetButton(editorMainGridButton, false, false);
    SetInteractable(editorMainEditButton, true);
    SetInteractable(editorMainTestButton, false);
    ShowInfo(jsonFieldColorsInfoText, textLevelTest);
    editMode = false;
    // The flag and the level must both be in the model before BuildTestBoard runs below, as the
    // board is built from them.
    model.isTesting = true;
    model.testData = tempLevel;
    // Keeps the editor's colours over the test; the return branch puts them back into the model.
    savedColorData = model.ColorData;
    if (editorMainCleanButtonImage != nullptr) editorMainCleanButtonImage->sprite = iconResetGridSprite;
    SetButton(editorMainHelpButton, true, true);
    if (linkdotgame != nullptr) {
      // The board reads its level through the pack position first, so it names one that always exists.
      model.difficulty = 0;
      model.cLevel = 0;
      // The stroke logic lives in the input object and outlasts each board, so its state from an
      // earlier test has to go before new cells can be touched.
      if (touchDotsCenterEditor != nullptr) touchDotsCenterEditor->ResetData();
      BuildTestBoard(linkdotgame);
    }
    return;
  }

  PlaySound(SoundId::UIEditLevel);
  Show(levelTextInfo, false);
  Show(saveLevelGO, false);
  Show(loadLevelGO, true);
  for (GameObject* o : {gridCleanGO, gridSizeChangeGO, exitEditorGO}) Show(o, false);
  Show(colorContainer, true);
  Show(testScene, false);
  Show(editorScene, true);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  SetButton(editorMainGridButton, true, true);
  SetInteractable(editorMainEditButton, false);
  SetInteractable(editorMainTestButton, true);
  if (editorMainCleanButtonImage != nullptr) editorMainCleanButtonImage->sprite = iconCleanGridSprite;
  SetButton(editorMainHelpButton, false, false);
  // The edit text is stored while the object is hidden; ShowInfo writes the test text when the
  // next test starts.
  if (jsonFieldColorsInfoText != nullptr) {
    ShowTextObject(jsonFieldColorsInfoText, false);
    jsonFieldColorsInfoText->text = textLevelEdit;
  }
  editMode = true;
  model.isTesting = false;
  model.ColorData = savedColorData;
}

// Starts the same test again: `editMode`, `isTesting` and `testData` are left alone, so the level
// under test stays the one Play stored. It also closes the save panel that a win opened and brings
// back the info text that the win hid.
void LevelEditor::RestartTest() {
  if (jsonFieldColorsInfoText != nullptr) jsonFieldColorsInfoText->fontSharedMaterial = ThemeFont();
  Show(saveLevelGO, false);
  Show(gridSizeChangeGO, false);
  if (touchDotsCenterEditor != nullptr) touchDotsCenterEditor->ResetData();
  if (jsonFieldColorsInfoText != nullptr) {
    ShowInfo(jsonFieldColorsInfoText, textLevelTest);
    jsonFieldColorsInfoText->color = platform::Color{1, 1, 1, 1};
  }
  Show(levelTextInfo, true);
  Show(exitEditorGO, false);
  GlobalState::editorDialog = EditorDialog::TextInfoInEditor;

  GameData& model = GameData::Instance();
  model.ResetLevelStats();
  BuildTestBoard(linkdotgame);
  model.LoadLevel(true, "", gridSizeSelected);
}

void LevelEditor::UseHelpButton() {
  PlaySound(SoundId::UIClick);
  const GameData& model = GameData::Instance();
  if (model.isWin) return;
  int joined = 0;
  // Just flags equal to 1 count as joined. With flags 1, 0, 1 and a `winLinkCount` of 3, `joined`
  // is 2 and the help runs; with 1, 1, 1 it is 3 and the press only makes its click.
  for (std::int32_t flag : model.linkedVorkets) joined += flag == 1 ? 1 : 0;
  if (joined < model.winLinkCount && useHelpEditor != nullptr) useHelpEditor->UseHelpNow();
}

}  // namespace tonepath
