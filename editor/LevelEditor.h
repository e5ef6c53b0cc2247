#pragma once
// The controller of the editor scene "LevelEditor". It owns the drawing grid (n x n cells fitted into the
// board area, n = gridSizeSelected, 5..12), its own record of the drawn paths (`paths`, the cells of each
// colour's path in drawing order) and the colour drawn on each cell (`colorData`), the selected drawing
// colour and its palette, the bottom panel that is up (the load panel or a confirmation question), the
// level text recorded from the drawing with its check, the theme and the texts of the editor's screen.
// DragInEditor draws on the grid and asks the controller to record the level again after each stroke.
//
// The scene sets every reference before the scene starts; a missing widget is skipped. The cells come
// from the controller's pools, so rebuilding a grid of any size never makes more than 144 of them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardCell.h"
#include "core/GameConst.h"
#include "menus/SlidingMenuEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/ObjectPools.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/json/JsonNode.h"

namespace platform {
class Animator;
class AsyncLoad;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
struct FontMaterial;
}  // namespace platform

namespace tonepath {

class AdMobManagerEditor;
class DragInEditor;
class InputsManagerEditor;
class TouchDotsCenterEditor;
class UseHelpEditor;

class LevelEditor : public platform::Behaviour, public EditorSlideOutReceiver {
 public:
  using GameObject = platform::GameObject;
  using Image = platform::Image;
  using Text = platform::Text;
  using Button = platform::Button;
  using Material = const platform::FontMaterial*;

  static constexpr std::int32_t kMinGridSize = 5;
  static constexpr std::int32_t kMaxGridSize = 12;
  // The palette button of the selected colour is drawn larger than the others.
  static constexpr float kSelectedColorScale = 3.5f;
  static constexpr float kColorScale = 2.5f;

  // ---- Cooperating objects (set in the scene) ----
  TouchDotsCenterEditor* touchDotsCenterEditor = nullptr;
  InputsManagerEditor* inputsManagerEditor = nullptr;
  AdMobManagerEditor* adMobManagerEditor = nullptr;
  UseHelpEditor* useHelpEditor = nullptr;

  // ---- The grid ----
  GameObject* container = nullptr;       // parent of the grid cells, a world object in board-area units
  GameObject* colorContainer = nullptr;  // the palette
  std::int32_t gridSizeX = 5;
  std::int32_t gridSizeY = 5;
  float frameWidth = 0;
  float frameHeight = 0;
  float cellWidth = 0;
  float cellHeight = 0;
  float frameMargin = 30;
  float cellGap = 5;
  GameObject* editorBottomButtons = nullptr;
  platform::Animator* editorTopPartAnimator = nullptr;
  platform::Animator* editorBottomPartAnimator = nullptr;
  GameObject* chessBoard = nullptr;  // the board area; its rectangle gives the frame
  platform::InputField* jsonField = nullptr;
  Text* jsonFieldColorsInfoText = nullptr;
  Text* levelInfoText = nullptr;
  Text* gridInfoText = nullptr;
  GameObject* editorScene = nullptr;
  GameObject* testScene = nullptr;
  GameObject* gridSpOri = nullptr;  // the cell template
  std::array<platform::Color32, 17> colors{};
  std::vector<std::vector<BoardCell>> paths;

  // ---- Texts, looked up once at start ----
  std::string textLevelMapEmpty, textBeginner, textEasy, textNormal, textAdvanced, textExpert, textMaster,
      textCustom, textEmptyData, textUnknownData, textWrongData, textWrongSize, textWrongColors, textColors,
      textGrid, textEmpty, textLevelTest, textLevelEdit, textSuccessLevelTest;

  // ---- Pools ----
  platform::ObjectPools pools;
  bool poolCanGrow = true;
  GameObject* typedotOri = nullptr;

  // ---- Palette ----
  std::vector<std::int32_t> currentlyusedColors;
  std::array<GameObject*, 16> colorTypesGOs{};
  std::int32_t cColor = 0;

  // ---- Scene loading ----
  GameObject* loadingPanel = nullptr;
  platform::Slider* loadingBar = nullptr;
  Text* loadingText = nullptr;

  std::int32_t usedPathCount = 0;
  std::int32_t gridSizeSelected = 5;
  GameObject* linkdotgame = nullptr;
  bool editMode = true;
  std::vector<std::int32_t> savedColorData;

  // ---- The load panel ----
  Image *loadFromPositionButtonBGImage = nullptr, *loadFromTextFieldButtonBGImage = nullptr,
        *loadFromClipboardButtonBGImage = nullptr;
  Text *loadFromPositionTxt = nullptr, *loadFromTextFieldTxt = nullptr, *loadFromClipboardTxt = nullptr;
  Image *loadButtonBGImageDifficultyPrev = nullptr, *loadButtonBGImageDifficultyNext = nullptr,
        *loadButtonInsideImageDifficultyPrev = nullptr, *loadButtonInsideImageDifficultyNext = nullptr,
        *loadButtonBGImagePositionPrev = nullptr, *loadButtonBGImagePositionNext = nullptr,
        *loadButtonInsideImagePositionPrev = nullptr, *loadButtonInsideImagePositionNext = nullptr;
  Text *txtLoadPosition = nullptr, *txtLoadPositionStatus = nullptr, *txtLoadFileStatus = nullptr,
       *txtLoadFromInputFieldStatus = nullptr, *txtLoadFromClipboardStatus = nullptr, *txtLoadDifficulty = nullptr,
       *txtLoadDifficultyMinus = nullptr, *txtLoadDifficultyPlus = nullptr, *txtLoadFromPositionMinus = nullptr,
       *txtLoadFromPositionPlus = nullptr, *txtLoadLevel = nullptr, *txtLoadFromTextField = nullptr,
       *txtLoadFromTextFieldPlaceholder = nullptr, *txtLoadFromClipboard = nullptr,
       *txtLoadFromTextFieldText = nullptr;

  // ---- The save panel ----
  Image *saveToPositionButtonBGImage = nullptr, *saveToClipboardButtonBGImage = nullptr;
  Text *saveToPositionTxt = nullptr, *saveToClipboardTxt = nullptr, *txtSaveToPositionMinus = nullptr,
       *txtSaveToPositionPlus = nullptr;
  Image *saveButtonBGImagePositionPrev = nullptr, *saveButtonBGImagePositionNext = nullptr,
        *saveButtonInsideImagePositionPrev = nullptr, *saveButtonInsideImagePositionNext = nullptr;
  Text *txtSavePosition = nullptr, *txtSavePositionStatus = nullptr, *txtSaveCustomLevelAtPosition = nullptr,
       *txtSaveToClipboard = nullptr;

  // ---- Questions, text import, panels ----
  Text *gridCleanInfoText = nullptr, *gridChangeInfoText = nullptr, *exitEditorInfoText = nullptr;
  platform::InputField* tmp_InputField = nullptr;
  Image* loadFromInputFieldImage = nullptr;
  GameObject *levelTextInfo = nullptr, *saveLevelGO = nullptr, *loadLevelGO = nullptr, *gridCleanGO = nullptr,
             *gridSizeChangeGO = nullptr, *exitEditorGO = nullptr, *editorTopRowGO = nullptr;
  Button *editorMainGridButton = nullptr, *editorMainEditButton = nullptr, *editorMainTestButton = nullptr,
         *editorMainCleanButton = nullptr, *editorMainHelpButton = nullptr, *editorMainDayNightButton = nullptr,
         *editorMainExitButton = nullptr;

  // ---- The theme: icons, button backgrounds, row backgrounds, sprites, font materials ----
  Image *editorMainGridButtonImage = nullptr, *editorMainEditButtonImage = nullptr,
        *editorMainTestButtonImage = nullptr, *editorMainCleanButtonImage = nullptr,
        *editorMainHelpButtonImage = nullptr, *editorMainExitButtonImage = nullptr,
        *editorMainAudioOnOffButtonImage = nullptr, *editorMainDayNightButtonImage = nullptr,
        *editorGridCleanConfirmButtonImage = nullptr, *editorGridCleanCancelButtonImage = nullptr,
        *editorGridChangeConfirmButtonImage = nullptr, *editorGridChangeCancelButtonImage = nullptr,
        *editorExitEditorConfirmButtonImage = nullptr, *editorExitEditorCancelButtonImage = nullptr;
  Image *editorMainGridBGButtonImage = nullptr, *editorMainEditBGButtonImage = nullptr,
        *editorMainTestBGButtonImage = nullptr, *editorMainCleanBGButtonImage = nullptr,
        *editorMainHelpBGButtonImage = nullptr, *editorMainExitBGButtonImage = nullptr,
        *editorMainAudioOnOffBGButtonImage = nullptr, *editorMainDayNightBGButtonImage = nullptr,
        *editorGridCleanConfirmBGButtonImage = nullptr, *editorGridCleanCancelBGButtonImage = nullptr,
        *editorGridChangeConfirmBGButtonImage = nullptr, *editorGridChangeCancelBGButtonImage = nullptr,
        *editorExitEditorConfirmBGButtonImage = nullptr, *editorExitEditorCancelBGButtonImage = nullptr;
  Image *deepGUIBG = nullptr, *topRowGUIBG = nullptr, *veryTopRowGUIBG = nullptr, *veryVeryTopRowGUIBG = nullptr,
        *botRowGUIBG = nullptr, *veryBotRowGUIBG = nullptr, *veryVeryBotRowGUIBG = nullptr;
  platform::SpritePtr deepGUIBGWhite, deepGUIBGBlack, BGRow1SpriteDayMode, BGRow2SpriteDayMode, BGRow3SpriteDayMode,
      BGRow1SpriteNightMode, BGRow2SpriteNightMode, BGRow3SpriteNightMode, dayModeSprite, nightModeSprite,
      audioOnSprite, audioOffSprite, iconCleanGridSprite, iconResetGridSprite;
  Material fontColorDayModeMaterial = nullptr, fontColorNightModeMaterial = nullptr,
           fontColorSuccessTestDayModeMaterial = nullptr, fontColorSuccessTestNightModeMaterial = nullptr,
           fontColorWrongDataDayModeMaterial = nullptr, fontColorWrongDataNightModeMaterial = nullptr;

  // ---- Load and save selectors ----
  std::int32_t savePosition = 0;
  std::int32_t loadPosition = 0;
  std::int32_t loadDifficulty = 0;

  std::vector<std::int32_t> colorData;
  bool levelRecorded = false;
  platform::JsonNode tempLevel;  // null while no path is drawn

  LevelEditor();

  void Awake() override;
  void Start() override;
  void Update() override;

  // The drawing input, reached through the editor's input object.
  DragInEditor* dragInEditor() const;

  // ---- Grid and palette ----
  void BuildGrid();
  void ResetGrid();
  void ResetPaths();
  void ResetPalette(std::int32_t colour);
  void SelectDotColor(std::int32_t colour);
  void ClickDotColor(std::int32_t colour);
  void EnableTestButton(bool on);

  // ---- Pools ----
  GameObject* TakeFromPool(const GameObject& templ) { return pools.TakeFromPool(templ); }
  GameObject& InstantObject(const GameObject& templ) { return pools.InstantObject(templ); }
  void ResetTemplatePool(const GameObject& templ) { pools.ResetTemplatePool(templ); }
  void CleanPool(const GameObject& templ) { pools.CleanPool(templ); }
  void CleanAllPools() { pools.CleanAllPools(); }

  // ---- Recording and checking levels ----
  void RecordData(bool flag);
  std::string GetStatusTextFromData(std::string_view text, LevelDataSource source);
  bool IsCurrentlyEditedLevelDataCorrect() const;
  void ColorLoadPositionStatus();
  void ColorSavePositionStatus();
  void ColorClipboardStatus();
  bool IsSaveDataStatusCorrect(std::int32_t slot) const;
  // The stored text of the position when it passes the check, empty when there is none or it fails the
  // check, textUnknownData when it cannot be read at all.
  std::string GetLevelData(std::int32_t position, std::int32_t difficulty) const;
  std::string GetSaveStatusText(std::int32_t position, std::int32_t difficulty, LevelDataSource source);

  // ---- Panels and the main row ----
  void GridSizeNext();
  void GridSizeNextConfirm();
  void GridSizeNextCancel();
  void ClearButton();
  void GridCleanConfirm();
  void GridCleanCancel();
  void CheckBottomMenuState();
  void ChangeSoundState();
  void TakeSnapshotNow();
  // The size after n in the cycle 5, 6, ..., 12, 5.
  static std::int32_t NextGridSize(std::int32_t n);

  // ---- Theme and texts ----
  void LoadLocalizedTexts();
  void ApplyDayNightMode(bool day, bool withSound);
  void SwitchBetweenDayAndNightModeButton();
  void UpdateSoundButton();

  // ---- Slots, clipboard and text import and export ----
  // The load selectors: a position of the pack (wrapping) and the pack, with the stored level's status.
  void PlusLoadPosition();
  void MinusLoadPosition();
  void PlusLevelDifficulty();
  void MinusLevelDifficulty();
  // The four ways in. Each shows the offered text's status; a text that fails the check changes nothing
  // else (grid, drawing, recorded level, colour and level model stay as they were).
  void LoadLevelFromGame();
  void LoadLevelFromClipboard();
  void LoadDataFromInputField();
  void LoadedDataFromFile(std::string_view text);
  // Lays a level onto the grid: the stored level of the model's (difficulty, cLevel) when fromText is false,
  // else `text`. A level that fails the check, or any call while testing, changes nothing and answers false.
  bool LoadLevelIntoEditor(bool fromText, std::string_view text);
  void PlusSavePosition();
  void MinusSavePosition();
  // Stores the recorded level in the selected custom slot. A level other than the one the slot held
  // starts with no stars, best score or hint mark.
  void Save();
  void SaveLevelToClipboard();
  // The slot steppers' presses and releases, on the input object's repeaters.
  void LevelLoadPlusButton();
  void LevelLoadMinusButton();
  void LevelLoadPlusMinusButtonUp();
  void LevelSavePlusButton();
  void LevelSaveMinusButton();
  void LevelSavePlusMinusButtonUp();

  // ---- Test mode ----
  // Bound to the edit and the test button: starts a test of the recorded level, or goes back to editing.
  void Play();
  void UseHelpButton();

  // ---- Leaving ----
  void ExitEditorButton();
  // Slides the screen out; from here on the editor takes no input.
  void ExitEditorConfirm();
  void ExitEditorCancel();
  void ExitEditorConfirmAnimFinished() override;
  // Saves the settings and loads the main scene behind the loading panel; runs once.
  void QuitToMainScene();
  // A quit while the editor is up (the window closed) keeps the settings, the theme among them.
  void OnApplicationQuit() override;

  // Loads a scene behind the loading panel, one step per frame.
  struct EditorLoadSceneRoutine {
    std::string levelName;
    std::shared_ptr<platform::AsyncLoad> op;
    LevelEditor* editor = nullptr;

    static platform::Routine Run(EditorLoadSceneRoutine routine);
  };

  // The whole screen's group; made inert when the editor is left (set in the scene).
  platform::CanvasGroup* editorCanvasGroup = nullptr;

 private:
  void RefreshLoadStatus();
  void RefreshSaveStatus();
  // Makes `difficulty` the load pack, moving the position onto its last level when it held fewer.
  void SelectLoadPack(std::int32_t difficulty);
  // Restarts the level under test: the ResetGrid of test mode.
  void RestartTest();
  void ShowLoadProgress(float progress);
  void CountUsedPaths();
  void ColorStatus(Text* text, LevelDataStatus status) const;
  Material ThemeFont() const;

  bool leaving_ = false;        // the exit was confirmed
  bool settingsSaved_ = false;  // QuitToMainScene has run, and saved the settings
};

}  // namespace tonepath
