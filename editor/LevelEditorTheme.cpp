// The editor controller: the texts of its screen, the day and night theme, and the sound button's icon.
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "core/TextTable.h"
#include "editor/DragInEditor.h"
#include "editor/LevelEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;

// Handles two kinds of text. The strings kept in members are only stored here and reach the screen
// when another method writes them, as Play does with `textLevelTest`; the labels passed to SetText
// are written at once. After a change of language, a stored string that is already on screen
// therefore keeps its old wording until it is next written.
void LevelEditor::LoadLocalizedTexts() {
  const auto get = [](const char* key) { return TextTable::GetText(key); };
  textLevelMapEmpty = get("dialog_info_level_map_empty");
  textBeginner = get("menu_button_beginner");
  textEasy = get("menu_button_easy");
  textNormal = get("menu_button_normal");
  textAdvanced = get("menu_button_advanced");
  textExpert = get("menu_button_expert");
  textMaster = get("menu_button_master");
  textCustom = get("menu_button_custom");
  textEmptyData = get("text_empty_data");
  textUnknownData = get("text_unknown_data");
  textWrongData = get("text_wrong_data");
  textWrongSize = get("text_wrong_size");
  textWrongColors = get("text_wrong_colors");
  textColors = get("text_colors");
  textGrid = get("text_grid");
  textEmpty = get("text_empty");
  textLevelTest = get("text_level_test");
  textLevelEdit = get("text_level_edit");
  // CheckWin in the test's input object shows this one when the level is solved.
  textSuccessLevelTest = get("text_success_test");
  // The three load buttons share one key, as the save buttons below share theirs, so a changed
  // translation reaches the whole group.
  for (Text* t : {loadFromPositionTxt, loadFromTextFieldTxt, loadFromClipboardTxt}) SetText(t, get("menu_button_load"));
  SetText(txtLoadLevel, get("text_editor_level"));
  SetText(txtLoadFromClipboard, get("text_editor_load_from_clipboard"));
  SetText(txtLoadFromTextField, get("text_editor_load_from_textfield"));
  for (Text* t : {saveToPositionTxt, saveToClipboardTxt}) SetText(t, get("menu_button_save"));
  SetText(txtSaveCustomLevelAtPosition, get("text_editor_save_custom_level_at_position"));
  SetText(txtSaveToClipboard, get("text_editor_save_to_clipboard"));
  SetText(levelInfoText, get("text_editor_dots_info"));
  SetText(gridChangeInfoText, get("text_editor_reset_grid"));
  SetText(gridCleanInfoText, get("text_editor_clean_grid"));
  SetText(exitEditorInfoText, get("text_editor_exit_editor"));
}

// The flag is flipped first and everything after it reads the new value. Starting from day,
// `dayMode` becomes false, the night look is applied and the switch-off sound plays.
void LevelEditor::SwitchBetweenDayAndNightModeButton() {
  GlobalState::dayMode = !GlobalState::dayMode;
  // Written to storage when the editor is left.
  SaveStore::savedDayMode = GlobalState::dayMode;
  // The drag part keeps its own themed look and is told separately; it may be absent, and the rest
  // of the screen still changes.
  if (DragInEditor* drag = dragInEditor()) drag->SwitchBetweenDayAndNightModeButton(GlobalState::dayMode);
  ApplyDayNightMode(GlobalState::dayMode, true);
}

// Repaints the whole editor screen for `day` without changing the stored mode. The success text
// set by CheckWin follows `GlobalState::dayMode` instead, so a caller should pass that same value
// to keep the two in step. `withSound` lets the theme be applied silently, when no switch was
// pressed.
void LevelEditor::ApplyDayNightMode(bool day, bool withSound) {
  // These three take no theme argument, so `day` does not reach them through the call;
  // SwitchBetweenDayAndNightModeButton has updated the global mode by this point.
  ColorSavePositionStatus();
  ColorLoadPositionStatus();
  ColorClipboardStatus();
  // The board view is reached through the test's input object, so both pointers are checked before
  // the board is recoloured.
  if (touchDotsCenterEditor != nullptr && touchDotsCenterEditor->linkDot != nullptr) {
    touchDotsCenterEditor->linkDot->SwitchDayNightMode(day);
  }
  if (withSound) PlaySound(day ? SoundId::UILightSwitchOn : SoundId::UILightSwitchOff);

  // This helper and the two after it skip null widgets, so one unset reference does not stop the
  // remaining entries of a list from being painted.
  const auto colour = [](Image* image, platform::Color c) {
    if (image != nullptr) image->color = c;
  };
  const auto sprite = [](Image* image, const platform::SpritePtr& s) {
    if (image != nullptr) image->sprite = s;
  };
  const auto font = [](Text* text, Material m) {
    if (text != nullptr) text->fontSharedMaterial = m;
  };
  // The choice between day and night is made once for the icon tint, the button background and the
  // font, and the lists below only apply it. A new widget needs an entry in the matching list, or
  // it keeps its old look when the theme changes.
  const platform::Color icon = day ? GameConst::iconDay : GameConst::iconNight;
  const platform::Color buttonBG = day ? GameConst::buttonBGDay : GameConst::buttonBGNight;
  const Material text = day ? fontColorDayModeMaterial : fontColorNightModeMaterial;

  for (Image* i : {editorMainGridButtonImage, editorMainEditButtonImage, editorMainTestButtonImage,
                   editorMainCleanButtonImage, editorMainHelpButtonImage, editorMainExitButtonImage,
                   editorMainAudioOnOffButtonImage, editorMainDayNightButtonImage, editorGridCleanConfirmButtonImage,
                   editorGridCleanCancelButtonImage, editorGridChangeConfirmButtonImage,
                   editorGridChangeCancelButtonImage, editorExitEditorConfirmButtonImage,
                   editorExitEditorCancelButtonImage, loadButtonInsideImageDifficultyPrev,
                   loadButtonInsideImageDifficultyNext, loadButtonInsideImagePositionPrev,
                   loadButtonInsideImagePositionNext, saveButtonInsideImagePositionPrev,
                   saveButtonInsideImagePositionNext}) {
    colour(i, icon);
  }
  // This image is also in the tint list above: the tint and the sprite are separate properties,
  // and this button needs both changed.
  sprite(editorMainDayNightButtonImage, day ? dayModeSprite : nightModeSprite);
  for (Image* i : {editorMainGridBGButtonImage, editorMainEditBGButtonImage, editorMainTestBGButtonImage,
                   editorMainCleanBGButtonImage, editorMainHelpBGButtonImage, editorMainExitBGButtonImage,
                   editorMainAudioOnOffBGButtonImage, editorMainDayNightBGButtonImage,
                   editorGridCleanConfirmBGButtonImage, editorGridCleanCancelBGButtonImage,
                   editorGridChangeConfirmBGButtonImage, editorGridChangeCancelBGButtonImage,
                   editorExitEditorConfirmBGButtonImage, editorExitEditorCancelBGButtonImage, loadFromInputFieldImage,
                   loadButtonBGImageDifficultyPrev, loadButtonBGImageDifficultyNext, loadButtonBGImagePositionPrev,
                   loadButtonBGImagePositionNext, saveButtonBGImagePositionPrev, saveButtonBGImagePositionNext,
                   loadFromPositionButtonBGImage, loadFromTextFieldButtonBGImage, loadFromClipboardButtonBGImage,
                   saveToPositionButtonBGImage, saveToClipboardButtonBGImage}) {
    colour(i, buttonBG);
  }
  // A solved test keeps its success look through a theme change. At night a won level gets
  // `fontColorSuccessTestNightModeMaterial`, the same choice CheckWin makes, while an unsolved one
  // gets the plain night material.
  const bool won = GameData::Instance().isWin;
  font(jsonFieldColorsInfoText, won ? (day ? fontColorSuccessTestDayModeMaterial : fontColorSuccessTestNightModeMaterial)
                                    : text);
  // `jsonFieldColorsInfoText` is left out of this list on purpose of the choice just made: adding
  // it would overwrite the success material with the plain one.
  for (Text* t : {levelInfoText, txtSavePosition, txtSaveCustomLevelAtPosition, txtSaveToClipboard,
                  txtSaveToPositionMinus, txtSaveToPositionPlus, txtLoadPosition, txtLoadFileStatus,
                  txtLoadFromInputFieldStatus, txtLoadDifficulty, txtLoadLevel, txtLoadFromTextField,
                  txtLoadFromTextFieldPlaceholder, txtLoadFromClipboard, txtLoadFromTextFieldText,
                  txtLoadDifficultyMinus, txtLoadDifficultyPlus, txtLoadFromPositionMinus, txtLoadFromPositionPlus,
                  gridCleanInfoText, gridChangeInfoText, exitEditorInfoText, loadingText, gridInfoText,
                  loadFromPositionTxt, loadFromTextFieldTxt, loadFromClipboardTxt, saveToPositionTxt,
                  saveToClipboardTxt}) {
    font(t, text);
  }
  // The recorded level's own text follows the theme too, so it reads on the top row by day and night.
  if (jsonField != nullptr) font(jsonField->textComponent, text);
  // Only the colour of the marked text is set on the field itself; its text and placeholder have
  // entries of their own among the fonts.
  if (tmp_InputField != nullptr) {
    tmp_InputField->selectionColor = day ? GameConst::editorGreyLight : GameConst::editorGreyDark;
  }
  sprite(deepGUIBG, day ? deepGUIBGWhite : deepGUIBGBlack);
  // Top and bottom rows are handled in pairs that share one sprite, so the two edges of the screen
  // match; each of the three pairs has its own day and night sprite.
  for (Image* i : {topRowGUIBG, botRowGUIBG}) sprite(i, day ? BGRow1SpriteDayMode : BGRow1SpriteNightMode);
  for (Image* i : {veryTopRowGUIBG, veryBotRowGUIBG}) sprite(i, day ? BGRow2SpriteDayMode : BGRow2SpriteNightMode);
  for (Image* i : {veryVeryTopRowGUIBG, veryVeryBotRowGUIBG}) {
    sprite(i, day ? BGRow3SpriteDayMode : BGRow3SpriteNightMode);
  }
}

// Reads the stored setting rather than taking a value, so it has to be called after `soundEnabled`
// has changed. It swaps the sprite alone; the tint of the same image comes from ApplyDayNightMode.
void LevelEditor::UpdateSoundButton() {
  if (editorMainAudioOnOffButtonImage != nullptr) {
    editorMainAudioOnOffButtonImage->sprite = SaveStore::soundEnabled ? audioOnSprite : audioOffSprite;
  }
}

}  // namespace tonepath
