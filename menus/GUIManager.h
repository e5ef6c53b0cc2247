#pragma once
// The GUI hub of the main scene: one object that holds every panel element the game changes from code
// (texts, images, buttons, sprites, font materials, headers) and the other controllers, and that prepares
// every menu, the in-game heads-up display and the finish screen. The scene builder sets every field.
// It never runs its own per-frame call: GameManager calls UpdateMe, LevelManager calls OnAppLoaded, the
// panels' buttons call the handlers and the transition controller (ScreenFader) calls the prepares.
// The operations are split over several files by screen (GUIManager*.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundButtons.h"
#include "board/BoardGuiHub.h"
#include "core/DriverGuiHub.h"
#include "core/GameConst.h"
#include "input/InputGuiHub.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "services/AdvertService.h"

namespace platform {
class Animator;
class AsyncLoad;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
struct FontMaterial;
}  // namespace platform

namespace tonepath {

class GameManager;
class InputsManager;
class LevelsMenuManager;
class ScreenFader;
class UseHelp;

class GUIManager : public platform::Behaviour,
                   public DriverGuiHub,
                   public BoardGuiHub,
                   public InputGuiHub,
                   public SoundButtons,
                   public AdvertHub {
 public:
  using Text = platform::Text;
  using Image = platform::Image;
  using Object = platform::GameObject;
  using SpritePtr = platform::SpritePtr;

  // 1. Controllers.
  GameManager* gameManager = nullptr;
  AdvertService* adMobManager = nullptr;
  InputsManager* inputsManager = nullptr;
  ScreenFader* screenFader = nullptr;
  LevelsMenuManager* levelsMenuManager = nullptr;
  UseHelp* useHelp = nullptr;

  // 2. Main- and difficulty-menu button backgrounds.
  Image* menu_button_bg_play = nullptr;
  Image* menu_button_bg_settings = nullptr;
  Image* menu_button_bg_editor = nullptr;
  Image* menu_button_bg_exit = nullptr;
  Image* menu_button_bg_difficulty_beginner = nullptr;
  Image* menu_button_bg_difficulty_easy = nullptr;
  Image* menu_button_bg_difficulty_normal = nullptr;
  Image* menu_button_bg_difficulty_advanced = nullptr;
  Image* menu_button_bg_difficulty_expert = nullptr;
  Image* menu_button_bg_difficulty_master = nullptr;
  Image* menu_button_bg_difficulty_custom = nullptr;

  // 3. Titles and main-menu captions.
  Text* text_menu_title_difficulty = nullptr;
  Text* text_menu_title_levels = nullptr;
  Text* text_menu_title_settings = nullptr;
  Text* text_menu_title_info = nullptr;
  Text* text_menu_title_finish = nullptr;
  Text* text_menu_button_play = nullptr;
  Text* text_menu_button_settings = nullptr;
  Text* text_menu_button_editor = nullptr;
  Text* text_menu_button_exit = nullptr;

  // 4. Solved counters of the difficulty menu.
  Text* text_menu_beginner_levels_status = nullptr;
  Text* text_menu_easy_levels_status = nullptr;
  Text* text_menu_normal_levels_status = nullptr;
  Text* text_menu_advanced_levels_status = nullptr;
  Text* text_menu_expert_levels_status = nullptr;
  Text* text_menu_master_levels_status = nullptr;
  Text* text_menu_custom_levels_status = nullptr;

  // 5. Difficulty captions.
  Text* text_menu_button_difficulty_beginner = nullptr;
  Text* text_menu_button_difficulty_easy = nullptr;
  Text* text_menu_button_difficulty_normal = nullptr;
  Text* text_menu_button_difficulty_advanced = nullptr;
  Text* text_menu_button_difficulty_expert = nullptr;
  Text* text_menu_button_difficulty_master = nullptr;
  Text* text_menu_button_difficulty_custom = nullptr;

  // 6. In-game heads-up display.
  Text* text_gui_help_used_title = nullptr;
  Text* text_gui_help_used_count = nullptr;
  Text* text_gui_level_time_title = nullptr;
  Text* text_gui_level_time_h_count = nullptr;
  Text* text_gui_level_time_m_count = nullptr;
  Text* text_gui_level_time_s_count = nullptr;
  Text* text_gui_level_time_h_separer = nullptr;
  Text* text_gui_level_time_m_separer = nullptr;
  Text* text_gui_level_complete_title = nullptr;
  Text* text_gui_level_complete_count = nullptr;
  Text* text_gui_levels_difficulty_title = nullptr;
  Text* text_gui_level_name = nullptr;
  Text* text_gui_level_tries_title = nullptr;
  Text* text_gui_level_tries_count = nullptr;
  Text* text_gui_level_tries_separer = nullptr;
  Text* text_gui_level_score_title = nullptr;
  Text* text_gui_level_score_count = nullptr;
  Text* text_gui_level_score_separer = nullptr;
  Text* text_gui_level_help_count = nullptr;
  Text* text_gui_level_stars1_count = nullptr;
  Text* text_gui_level_stars2_count = nullptr;
  Text* text_gui_level_stars3_count = nullptr;
  Text* text_gui_level_stars1_separer = nullptr;
  Text* text_gui_level_stars2_separer = nullptr;
  Text* text_gui_level_stars3_separer = nullptr;

  // 7. Finish screen.
  Text* text_gui_finish_success = nullptr;
  Text* text_gui_finish_time_title = nullptr;
  Text* text_gui_finish_time_h_count = nullptr;
  Text* text_gui_finish_time_m_count = nullptr;
  Text* text_gui_finish_time_s_count = nullptr;
  Text* text_gui_finish_time_h_separer = nullptr;
  Text* text_gui_finish_time_m_separer = nullptr;
  Text* text_gui_finish_tries_title = nullptr;
  Text* text_gui_finish_tries_count = nullptr;
  Text* text_gui_finish_help_used_title = nullptr;
  Text* text_gui_finish_help_used_count = nullptr;
  Text* text_gui_finish_score_plus_symbol = nullptr;
  Text* text_gui_finish_score_result_symbol = nullptr;
  Text* text_gui_finish_score_border_left_symbol = nullptr;
  Text* text_gui_finish_score_border_right_symbol = nullptr;
  Text* text_gui_finish_score_total_title = nullptr;
  Text* text_gui_finish_score_total_count = nullptr;
  Text* text_gui_finish_best_score_title = nullptr;
  Text* text_gui_finish_best_score_count = nullptr;
  Text* text_gui_finish_new_best_score_title = nullptr;

  // 8. In-game prompts and the exit dialog.
  Text* text_gui_ingame_quit_game = nullptr;
  Text* text_gui_ingame_restart_game = nullptr;
  Text* text_gui_ingame_watch_ad = nullptr;
  Text* text_gui_ingame_button_hint_ad = nullptr;
  Text* text_gui_exit_game = nullptr;

  // 9. Watch-advert prompt texts.
  std::string loadingAdText, watchAdText, adLoadFailedText, adShowFailedText, adSkippedText;

  // 10. The finish star.
  Image* gui_finish_star1_image = nullptr;
  SpritePtr gui_icon_star_gold;
  SpritePtr gui_icon_star_silver;
  SpritePtr gui_icon_star_bronze;

  // 11. Credits.
  Text* creditsGameNameText = nullptr;
  Text* creditsVersionNumberText = nullptr;
  Text* creditsProgrammerTitleText = nullptr;
  Text* creditsProgrammerNameText = nullptr;
  Text* creditsMusicTitleText = nullptr;
  Text* creditsMusicNameText = nullptr;
  Text* creditsRightsText = nullptr;
  Text* creditsYearText = nullptr;

  // 12. Top headers.
  Object* mainOutGameTopMenu = nullptr;
  Object* mainHeaderTopHUD = nullptr;
  Object* levelsHeaderTopHUD = nullptr;
  Object* settingsHeaderTopHUD = nullptr;
  Object* inGameTopHUD = nullptr;
  Object* exitHeaderTopHUD = nullptr;

  // 13. Button icons and backgrounds the theme recolours: the sound and day/night icons of the panels,
  // and every other icon and background in the two lists the theme walks.
  Image* mainAudioOnOffButtonImage = nullptr;
  Image* difficultyAudioOnOffButtonImage = nullptr;
  Image* levelsAudioOnOffButtonImage = nullptr;
  Image* optionsAudioOnOffButtonImage = nullptr;
  Image* inGameAudioOnOffButtonImage = nullptr;
  Image* mainDayNightModeButtonImage = nullptr;
  Image* difficultyDayNightModeButtonImage = nullptr;
  Image* levelsDayNightModeButtonImage = nullptr;
  Image* optionsDayNightModeButtonImage = nullptr;
  Image* inGameDayNightModeButtonImage = nullptr;
  Image* finishDayNightModeButtonImage = nullptr;
  Image* infoConfirmButtonImage = nullptr;
  Image* infoCancelButtonImage = nullptr;
  Image* infoOptionsButtonImage = nullptr;
  std::vector<Image*> themeButtonBackgrounds;
  std::vector<Image*> themeButtonIcons;
  // The cards behind the finish, settings and dialog contents take the bars' colour of the theme.
  std::vector<Image*> themeCards;
  platform::Color cardColorDay{1, 1, 1, 1};
  platform::Color cardColorNight{1, 1, 1, 1};
  // The texts that take the day or night font material, in the theme's order.
  std::vector<Text*> themedTexts;
  Object* optionsHomeButtonGO = nullptr;
  Object* optionsLevelsButtonGO = nullptr;
  platform::Button* inGameHintButton = nullptr;
  platform::Button* inGameHintConfirmButton = nullptr;
  Object* inGameHintCrossImageGO = nullptr;

  // 14. Button icon sprites.
  SpritePtr dayModeSprite;
  SpritePtr nightModeSprite;
  SpritePtr audioOnSprite;
  SpritePtr audioOffSprite;
  SpritePtr audioSimpleSoundsOnSprite;
  SpritePtr audioSimpleSoundsOffSprite;
  SpritePtr fieldBGGridBGWSprite;
  SpritePtr fieldBGGridTransWSprite;
  SpritePtr fieldBGGridBGBSprite;
  SpritePtr fieldBGGridTransBSprite;

  // 15-16. Settings menu.
  Image* optionsSimpleSoundsButtonImage = nullptr;
  Image* optionsFieldBGButtonImage = nullptr;
  Text* optionsSoundVolumeTitleText = nullptr;
  Text* optionsSoundVolumeText = nullptr;
  Text* optionsSoundMinusButtonText = nullptr;
  Text* optionsSoundPlusButtonText = nullptr;
  Text* optionsSimpleSoundsTitleText = nullptr;
  Text* optionsLevelResetInfoTitleText = nullptr;
  Text* optionsLevelResetButtonText = nullptr;
  Text* optionsDayNightModeTitleText = nullptr;
  Text* infoMenuContentText = nullptr;

  // 17-18. Font materials and logos.
  const platform::FontMaterial* fontColorDayModeMaterial = nullptr;
  const platform::FontMaterial* fontColorNightModeMaterial = nullptr;
  const platform::FontMaterial* fontColorRecordScoreDayModeMaterial = nullptr;
  const platform::FontMaterial* fontColorRecordScoreNightModeMaterial = nullptr;
  SpritePtr gameLogoWSprite;
  SpritePtr gameLogoBSprite;

  // 19. Reset dialog messages.
  std::string resetConfirmText, resetSuccessText;

  // 20. Logos, bottom-bar button sets, finish particles.
  Object* topMainGameLogoGO = nullptr;
  Object* topMainGameNameGO = nullptr;
  Object* exitGameLogoGO = nullptr;
  Object* inGameBottomButtonsGO = nullptr;
  Object* inGameQuitGameBottomButtonsGO = nullptr;
  Object* inGameGameRestartBottomButtonsGO = nullptr;
  Object* inGameGameWatchAdBottomButtonsGO = nullptr;
  Object* finishGoldParticlesGO = nullptr;
  Object* finishSilverGoldParticlesGO = nullptr;
  Object* finishBronzeParticlesGO = nullptr;

  // 21. The top heads-up bar.
  platform::Animator* HUDTopPartAnimator = nullptr;

  // 22. Settings-menu working state.
  bool settingsChanged = false;
  float soundVolumeOnEntry = 0;
  bool simpleSoundsOnEntry = false;
  std::int32_t levelGridBGOnEntry = 0;
  bool settingsFromDifficulty = false;
  bool settingsFromMainMenu = false;

  // 23. Scene-loading panel.
  Object* loadingPanel = nullptr;
  platform::CanvasGroup* loadingPanelCanvasGroup = nullptr;
  platform::Slider* loadingBar = nullptr;
  Text* loadingText = nullptr;

  // 24-25. Pack title colours of the current theme; star thresholds shown in the heads-up display.
  platform::Color32 titleColorBeginner{0, 0, 0, 0}, titleColorEasy{0, 0, 0, 0}, titleColorNormal{0, 0, 0, 0},
      titleColorAdvanced{0, 0, 0, 0}, titleColorExpert{0, 0, 0, 0}, titleColorMaster{0, 0, 0, 0},
      titleColorCustom{0, 0, 0, 0};
  std::int32_t threeStarTries = 0;
  std::int32_t twoStarTries = 0;
  std::int32_t oneStarTries = 0;

  // 26. The finish screen's next-level button.
  Object* nextLevelButtonGO = nullptr;

  // 27. GUI background layers and their sprites.
  Image* deepGUIBG = nullptr;
  Image* topRowGUIBG = nullptr;
  Image* highRowGUIBG = nullptr;
  Image* coverUpTop = nullptr;
  Image* coverUpBottom = nullptr;
  SpritePtr deepGUIBGWhite;
  SpritePtr deepGUIBGBlack;
  SpritePtr bottomRowGUIBGWhite;
  SpritePtr bottomRowGUIBGBlack;
  SpritePtr lowRowGUIBGWhite;
  SpritePtr lowRowGUIBGBlack;
  SpritePtr coverUpWhite;
  SpritePtr coverUpBlack;

  // 28-30.
  std::int32_t soundVolumeLevel = 0;
  platform::Button* soundVolumeMinusButton = nullptr;
  platform::Button* soundVolumePlusButton = nullptr;
  double fpsValue = 0;
  std::string fpsUnscaledText, fpsScaledText;

  // ---- Creation, start, app loading, frame step ----
  void Awake() override;
  void Start() override;
  void OnAppLoaded() override;
  void UpdateMe() override;
  void LoadAll();
  void ShowMainMenuAtStart(bool clickSound);

  // ---- Main, difficulty and levels menus ----
  void MainMenuPrepare();
  void MainMenuFaderFinished() {}
  void MainMenuBottomAnimSlideInFinished();
  void ShowMainMenu(bool clickSound, bool withMusic);
  void BackToMainMenu() override;
  void ShowDifficultyMenu(bool clickSound);
  void BackToDifficultyMenu() override;
  void DifficultyMenuPrepare();
  void DifficultyMenuFinished() {}
  void ShowLevelsMenu(int difficulty);
  void BackToLevelsMenu(bool playSound);
  void FillLevelsTitle(int difficulty);
  void LevelsMenuPrepare(bool withMusic);
  void StartGameButton(bool playSound);
  void ShowQuestsMenu();
  void ChangeBG(int background);

  // ---- Level start, restart, next level and quit ----
  void StartGamePrepare();
  void StartGameFaderFinished();
  void RestartGameButton();
  void RestartGameConfirmed(bool playSound);
  void RestartGameCanceled(bool playSound) override;
  void RestartGamePrepare();
  void RestartGameFaderFinished();
  void NextLevelButton();
  void NextLevelPrepare();
  void NextLevelFaderFinished();
  void QuitToLevelsMenu(bool playSound) override;
  void QuitToLevelsMenuConfirmed(bool playSound) override;
  void QuitToLevelsMenuCanceled(bool playSound) override;
  void QuitToLevelsMenuPrepare(bool playSound);
  void QuitToMainButton();
  void QuitToMainPrepare();
  void QuitToMainFaderFinished() {}
  void InGameBotMenuPrepare();
  void InGameQuitBotMenuPrepare();
  void InGameRestartBotMenuPrepare();
  void InGameWatchAdBotMenuPrepare();
  void InGameBottomMenuReset();

  // ---- Heads-up display ----
  void InsertLevelTriesCount(std::int32_t value) override;
  void InsertUsedHelpCount(std::int32_t value) override;
  void InsertLevelScoreCount(std::int32_t value);
  void InsertLevelProgressCompleteCount(std::int32_t value) override;
  void InsertLevelHelpUsedCount(std::int32_t value) override;
  void InsertStars1Count(std::int32_t value);
  void InsertStars2Count(std::int32_t value);
  void InsertStars3Count(std::int32_t value);
  void UpdateGameTimer(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) override;
  void SetTopHUDActive(bool active) {}

  // ---- Finish screen ----
  void ShowFinishGameMenu() override;
  void FinishGameMenuPrepare();
  void FinishGameMenuFaderFinished() {}
  bool IsSaveDataStatusCorrect(int slot);

  // ---- Hint and advert prompts ----
  void WatchAdButton(bool playSound);
  void WatchAdButtonPrepare();
  void WatchAdButtonConfirmed(bool playSound);
  void WatchAdButtonCanceled(bool playSound) override;
  void RewardedAdLoaded() override;
  void RewardedAdFailedToLoad() override;
  void RewardedAdFailedToShow() override;
  void RewardedAdClosed() override;
  void RewardedAdRewarded() override;
  void InterstitialAdClosed() override;
  AdvertService* HubAdverts() const override { return adMobManager; }

  // ---- Settings, theme, texts, exit and editor (the screens the main road passes through) ----
  void ShowSettingsMenu();
  void BackFromSettingsMenu(bool playSound) override;
  void BackToSettingsMenu(bool playSound) override;
  void ShowInfoMenu();
  void ConfirmResetAllLevels(bool playSound);
  void SoundVolumeMinusButton();
  void SoundVolumePlusButton();
  void SoundVolumeButtonUp();
  void PrevSoundVolumeLevel() override;
  void NextSoundVolumeLevel() override;
  void SettingsSimpleSoundsButton();
  void SettingsFieldBGButton();
  void ChangeSoundState();
  void SwitchToFullscreenButton();
  void ShowExitAppMenuButton() override;
  void ScreenFaderShowMainMenu() override;
  void ExitAppConfirmButton();
  void SettingsMenuPrepare();
  void ResetAllLevels();
  void UpdateSoundButtons() override;
  void SwitchBetweenDayAndNightModeButton();
  void SwitchLanguages();
  void ExitAppMenuPrepare();
  void ExitAppMenuFinished() {}
  void ExitAppFaderFinished();
  void Exitus();
  void LoadEditor();
  void LoadEditorAnimFinished();
  // An orderly quit that did not come through the exit dialog (the window closed, a stop signal, Exitus)
  // saves what the exit saves, so the theme and the sound switch, which wait for the next settings save,
  // are kept.
  void OnApplicationQuit() override;

  // Loads a scene behind the loading panel, one step per frame. It belongs to the hub: the scene that
  // replaces the main scene destroys the hub and ends the routine with it, so nothing of the old scene
  // is touched after the replace.
  struct LoadSceneRoutine {
    std::string levelName;
    std::shared_ptr<platform::AsyncLoad> op;
    GUIManager* hub = nullptr;

    static platform::Routine Run(LoadSceneRoutine routine);
  };

  // ---- Autoplay snapshots (a development aid: play never calls them; --dev-autoplay starts the first) ----
  // Plays every level of the advanced pack with hints and photographs each one as it is won.
  void StartAutoplayAndTakeSnapshots();
  // One 1080 x 1920 picture of what the main camera shows.
  void TakeSnapshotNow();

  // The autoplay's steps, across frames. It belongs to the hub, so a scene change ends it.
  struct AutoplaySnapshotsRoutine {
    std::int32_t levelsPack = 0;
    std::int32_t i = 0;
    GUIManager* hub = nullptr;

    static platform::Routine Run(AutoplaySnapshotsRoutine routine);
  };

  // Zero-padded to at least two digits: 7 gives "07", 123 gives "123".
  static std::string TwoDigits(std::int32_t value);
  // The pack's name key of the text table, or empty for an index that is no pack.
  static const char* PackNameKey(int difficulty);

 private:
  // The top bar holds one header per screen; a screen shows its own and hides the others, whichever
  // screen it was entered from.
  void ShowOnlyHeader(Object* header);
  void ResetBottomMenu();
  void ShowBottomSet(Object* shown);
  void ResetHintButtons();
  void UseHintOrShowAd(bool keepHintButton);
  void FillLevelHeader();
  void ComputeStarThresholds();
  void PrepareLevel(bool isStart, bool isRestart, bool isNext);
  void RefreshTitleColors();
  void ApplyTexts();
  void InitSoundSettings();
  void InitFieldBGButton();
  void ApplySoundVolumeLevel(std::int32_t level);
  void ApplyDayNightTheme(bool dayMode, bool withSound);
  // The exit's three saves, each version record only after its record was written.
  void SaveAllRecords();
  // The editor's button opens only while the game has an editor scene.
  void RefreshEditorButton();
  // The first step of a scene load: every menu and header away, the loading panel up, the banner gone.
  void BeginSceneLoad();
  void ShowLoadProgress(float progress);
  // A load that cannot start gives the player the main menu back, with its music, banner and input.
  void SceneLoadRefused();

  bool recordsSavedForQuit = false;
  bool sceneLoadStarted = false;
};

}  // namespace tonepath
