// The editor controller: start-up, the per-frame step, the grid and the palette.
#include "editor/LevelEditor.h"

#include <string>

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "board/TouchDots.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "core/TextTable.h"
#include "editor/AdMobManagerEditor.h"
#include "editor/DragInEditor.h"
#include "editor/EditorGrid.h"
#include "editor/InputsManagerEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

using widget_steps::SetText;
using widget_steps::Show;
using widget_steps::ShowTextObject;

namespace {

void SetInteractable(platform::Button* button, bool on) {
  if (button != nullptr) button->interactable = on;
}

void ShowButton(platform::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

// Scales a sprite's object so the sprite covers `size` units of its parent.
void SetSpriteSize(platform::SpriteRenderer& renderer, platform::Vec2 size) {
  if (!renderer.sprite) return;
  const platform::Rect natural = renderer.sprite->bounds();
  // An empty sprite rectangle would mean a division by zero below, so the object keeps its scale.
  if (natural.width <= 0 || natural.height <= 0) return;
  // A sprite of natural size 2 x 2 that must cover 163 x 163 gets a scale of 81.5.
  renderer.transform().localScale = {size.x / natural.width, size.y / natural.height, 1.0f};
}

}  // namespace

LevelEditor::LevelEditor() = default;

void LevelEditor::Awake() {
  // This replaces the whole pools object, so the growth flag has to be copied in afterwards. The
  // container must be set before Awake.
  pools = platform::ObjectPools({.parent = container, .setUp = {}});
  pools.poolCanGrow = poolCanGrow;
}

// Brings the scene up in order of need: saved settings, texts, theme and frame size, then the grid
// built from them. The state in which Update and the input handlers act, editorMainMenu, is set
// only once the rest is ready.
void LevelEditor::Start() {
  SaveStore::LoadAll();
  TextTable::LoadLanguage(GlobalState::GetLanguageName());
  // Has to follow LoadLanguage and come before the labels below, which use texts such as
  // textBeginner.
  LoadLocalizedTexts();

  GlobalState::dayMode = SaveStore::savedDayMode;
  if (DragInEditor* drag = dragInEditor()) drag->SwitchBetweenDayAndNightModeButton(GlobalState::dayMode);
  ApplyDayNightMode(GlobalState::dayMode, false);

  gridSizeSelected = kMinGridSize;

  // The frame is the largest square inside the board area, less the margin on every side.
  if (chessBoard != nullptr) {
    const platform::Rect area = chessBoard->transform().rectInParent();
    // An area of 1000 x 900 with a margin of 30 leaves 940 x 840, so the frame becomes 840 x 840.
    const float w = area.width - 2 * frameMargin;
    const float h = area.height - 2 * frameMargin;
    frameWidth = frameHeight = w < h ? w : h;
  }

  for (Button* b : {editorMainGridButton, editorMainEditButton, editorMainTestButton, editorMainCleanButton,
                    editorMainDayNightButton, editorMainExitButton}) {
    ShowButton(b, true);
  }
  ShowButton(editorMainHelpButton, false);
  for (Button* b : {editorMainHelpButton, editorMainEditButton, editorMainTestButton}) SetInteractable(b, false);

  Show(editorTopRowGO, true);
  ShowTextObject(jsonFieldColorsInfoText, false);
  Show(loadingPanel, false);
  for (GameObject* o : {chessBoard, editorBottomButtons, colorContainer}) Show(o, true);
  Show(levelTextInfo, false);
  Show(saveLevelGO, false);
  Show(loadLevelGO, true);
  for (GameObject* o : {gridCleanGO, gridSizeChangeGO, exitEditorGO, testScene}) Show(o, false);
  Show(editorScene, true);

  // Must match the panel shown above, because OnBack picks its action from this value.
  GlobalState::editorDialog = EditorDialog::LoadInEditor;

  GameData& model = GameData::Instance();
  model.cLevel = 0;
  model.difficulty = 0;
  // While this is false, touches go to the drawing grid and ResetGrid clears the drawing instead
  // of restarting a test.
  model.isTesting = false;
  model.ResetLevelStats();
  model.LoadLevel(false, "", 0);

  colors = {};
  savePosition = 0;
  // Positions count from 0 inside and from 1 on the screen.
  SetText(txtSavePosition, "1");
  editMode = true;
  loadPosition = 0;
  loadDifficulty = 0;
  SetText(txtLoadPosition, "1");
  SetText(txtLoadDifficulty, textBeginner);

  SetText(txtSavePositionStatus,
          GetStatusTextFromData(model.GetLevelString(0, GameConst::customDifficulty), LevelDataSource::SaveToPosition));
  SetText(txtLoadPositionStatus, GetStatusTextFromData(model.GetLevelString(0, 0), LevelDataSource::LoadFromPosition));
  SetText(txtLoadFromClipboardStatus, "");
  ColorSavePositionStatus();
  ColorLoadPositionStatus();

  SetText(jsonFieldColorsInfoText, "");
  // Shifts by one: model entry 1 goes to colors[0] and entry 16 to colors[15], while colors[16]
  // stays as cleared. The model's palette needs at least 17 entries. PaintGridCell indexes that
  // palette unshifted, so its colour 3 is colors[2] here.
  for (std::size_t i = 0; i + 1 < colors.size(); ++i) colors[i] = model.colors[i + 1];

  // The field background is the board's grid overlay, as in the main scene.
  if (touchDotsCenterEditor != nullptr && touchDotsCenterEditor->linkDot != nullptr &&
      touchDotsCenterEditor->linkDot->gridBG != nullptr) {
    touchDotsCenterEditor->linkDot->gridBG->enabled = SaveStore::levelGridBG != 0;
  }

  BuildGrid();
  ResetPalette(0);
  ResetPaths();

  if (AudioManager* audio = AudioManager::Instance()) audio->InitSoundVolume(SaveStore::soundVolume);
  UpdateSoundButton();

  GlobalState::menuState = MenuState::editorMainMenu;
  // Needs the controls that InputsManagerEditor::Awake makes; without them the call does nothing.
  if (inputsManagerEditor != nullptr) inputsManagerEditor->EnableActionMap(MenuState::editorMainMenu);
  if (adMobManagerEditor != nullptr) adMobManagerEditor->RequestBannerAd();
}

void LevelEditor::Update() {
  if (GlobalState::menuState != MenuState::editorMainMenu || inputsManagerEditor == nullptr) return;
  // The order of load and save matters, because both advance the same accumulator and speed.
  inputsManagerEditor->RepeatLoadPositionStep();
  inputsManagerEditor->RepeatSavePositionStep();
}

DragInEditor* LevelEditor::dragInEditor() const {
  return inputsManagerEditor != nullptr ? inputsManagerEditor->dragInEditor : nullptr;
}

// Takes n x n cells without giving back those of an earlier grid, so a rebuild has to return them
// first, as ResetGrid does. The frame size must be known by now.
void LevelEditor::BuildGrid() {
  const std::int32_t n = gridSizeSelected;
  cellWidth = frameWidth / static_cast<float>(n);
  cellHeight = frameHeight / static_cast<float>(n);
  gridSizeX = gridSizeY = n;
  SetText(gridInfoText, std::to_string(n) + "x" + std::to_string(n));

  if (gridSpOri != nullptr) {
    const bool day = GlobalState::dayMode;
    for (std::int32_t i = 0; i < gridSizeX * gridSizeY; ++i) {
      GameObject* cell = TakeFromPool(*gridSpOri);
      // A null from the pool ends the grid early; colorData below still gets an entry for every
      // cell.
      if (cell == nullptr) break;
      cell->SetParent(container, false);
      // A reused copy may still carry the colour and dot of its last use, so both are cleared
      // before the cell is switched on.
      ShowEmptyGridCell(*cell, day);
      if (platform::SpriteRenderer* inner = GridCellColour(*cell)) {
        SetSpriteSize(*inner, {cellWidth - cellGap, cellHeight - cellGap});
      }
      cell->SetActive(true);

      const std::int32_t tx = i % gridSizeX;
      // Cell 7 on a 5 x 5 grid is column 2, row 1. Dividing by gridSizeY gives the row because
      // both sides are equal.
      const std::int32_t ty = i / gridSizeY;
      // The collider spans the whole cell while the sprite is cellGap smaller, so touch areas meet
      // with no dead strip between cells.
      if (auto* box = cell->GetComponent<platform::BoxCollider2D>()) box->size = {cellWidth, cellHeight};
      cell->SetName(GridCellName(i));
      if (auto* marker = cell->GetComponent<TouchDots>()) {
        marker->tx = tx;
        marker->ty = ty;
      }
      const float fx = static_cast<float>(tx);
      const float fy = static_cast<float>(ty);
      // Positions are cell centres measured from the middle of the frame. With a frame of 840 and
      // n = 5 a cell is 168 wide, so cell 7 lies at x = 336 - 420 + 84 = 0 and y = 168 - 420 + 84
      // = -168.
      cell->transform().localPosition = {cellWidth * fx - frameWidth * 0.5f + cellWidth * 0.5f,
                                         cellHeight * fy - frameHeight * 0.5f + cellHeight * 0.5f, 0.0f};
    }
  }
  // Drawing colours start at 1, so 0 marks a cell with nothing drawn on it.
  colorData.assign(static_cast<std::size_t>(gridSizeX * gridSizeY), 0);
}

void LevelEditor::ResetGrid() {
  GameData& model = GameData::Instance();
  // In test mode the same call only starts the test over and skips all the clearing of the drawing
  // below.
  if (model.isTesting) {
    RestartTest();
    return;
  }

  if (jsonFieldColorsInfoText != nullptr) jsonFieldColorsInfoText->fontSharedMaterial = ThemeFont();
  Show(saveLevelGO, false);
  Show(loadLevelGO, true);
  Show(gridSizeChangeGO, false);
  GlobalState::editorDialog = EditorDialog::LoadInEditor;
  if (touchDotsCenterEditor != nullptr) touchDotsCenterEditor->ResetData();
  SetText(txtLoadFileStatus, textEmpty);
  SetText(txtLoadFromInputFieldStatus, textEmpty);
  if (jsonFieldColorsInfoText != nullptr) {
    ShowTextObject(jsonFieldColorsInfoText, false);
    jsonFieldColorsInfoText->color = platform::Color{1, 1, 1, 1};
    jsonFieldColorsInfoText->text = textLevelEdit;
  }
  Show(levelTextInfo, false);

  if (typedotOri != nullptr) ResetTemplatePool(*typedotOri);
  // Dots and cells go back to their pools before BuildGrid takes new ones, so the old copies can
  // be used again.
  if (gridSpOri != nullptr) ResetTemplatePool(*gridSpOri);
  gridSizeX = gridSizeY = gridSizeSelected;
  BuildGrid();
  SetInteractable(editorMainTestButton, false);

  model.LoadLevel(true, "", gridSizeSelected);
  // The selected size may differ from the last grid's, so the model's arrays are sized anew after
  // LoadLevel: 25 entries for size 5, 144 for size 12.
  const auto cells = static_cast<std::size_t>(gridSizeSelected * gridSizeSelected);
  model.ColorData.assign(cells, 0);
  model.DotColorData.assign(cells, 0);

  // Passing cColor keeps the selected drawing colour across the reset.
  ResetPalette(cColor);
  ResetPaths();
  // Runs after ResetPaths, so that the level is recorded from an empty drawing.
  RecordData(false);
}

// One list more than there are colours, so a colour number from 1 to maxColors can serve as the
// index.
void LevelEditor::ResetPaths() { paths.assign(static_cast<std::size_t>(GameConst::maxColors + 1), {}); }

void LevelEditor::ResetPalette(std::int32_t colour) {
  currentlyusedColors.assign(colors.size(), 0);
  // Colour 0 stands for no selection yet and becomes colour 1.
  SelectDotColor(colour == 0 ? 1 : colour);
  if (jsonField != nullptr) jsonField->SetText(textLevelMapEmpty);
}

// Colour k has its button at colorTypesGOs[k - 1], so colour 4 enlarges entry 3. The selected
// button stops being interactable and the others become so again. A colour with no button is still
// stored in cColor but highlights nothing.
void LevelEditor::SelectDotColor(std::int32_t colour) {
  cColor = colour;
  for (std::size_t k = 1; k <= colorTypesGOs.size(); ++k) {
    GameObject* button = colorTypesGOs[k - 1];
    if (button == nullptr) continue;
    const bool selected = static_cast<std::int32_t>(k) == colour;
    const float scale = selected ? kSelectedColorScale : kColorScale;
    button->transform().localScale = {scale, scale, scale};
    if (auto* b = button->GetComponent<platform::Button>()) b->interactable = !selected;
  }
}

void LevelEditor::ClickDotColor(std::int32_t colour) {
  // Refused before any sound or change, so a wrongly bound button cannot put cColor out of range.
  if (colour < 1 || colour > GameConst::maxColors) return;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->ResetInstrumentsQueue();
    if (SaveStore::simpleSounds) {
      audio->PlaySound(SoundId::UIClick);
    } else {
      audio->PlayInstrumentTone(colour, 0);
    }
  }
  SelectDotColor(colour);
  CheckBottomMenuState();
}

// SetInteractable skips a missing button, so callers need no test of their own.
void LevelEditor::EnableTestButton(bool on) { SetInteractable(editorMainTestButton, on); }

}  // namespace tonepath
