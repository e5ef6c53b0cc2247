#pragma once
// The one transition controller of the main scene, and its full-screen fader.
//
// Every change of menu panel, and every change of the in-game bottom bar between its button sets, is
// a pipeline of three stages: a start handler records the target, switches every input map off, makes
// the panels being left non-interactive and slides their bar out; the slide-out clip's end event
// (BottomMenuAnimSlideOutFinished) swaps panels, lets the GUI hub prepare the new one and slides it in
// (or first passes the interstitial pacing rule); the slide-in clip's end event
// (BottomMenuAnimSlideInFinished) makes the new panel interactive and enables the input maps of the
// new menu state. All references are set by the scene builder.
#include "core/GameConst.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace platform

namespace tonepath {

class GUIManager;
class InputsManager;

class ScreenFader : public platform::Behaviour {
 public:
  // Fader (the overlay comes first).
  platform::SpriteRenderer* FadeImgOverAll = nullptr;
  float fadeInDuration = 1.0f;
  bool quitAppAfterFade = false;
  float fadeOutDuration = 0.5f;
  bool fadingToClear = false;
  bool fadingToBlack = false;
  float fadeTimeLeft = 0;
  float fadeDuration = 0;
  platform::Color fadeStartColor{0, 0, 0, 1};

  GUIManager* guiManager = nullptr;
  InputsManager* inputsManager = nullptr;

  platform::GameObject* menuMainObject = nullptr;
  platform::GameObject* menuDifficultyObject = nullptr;
  platform::GameObject* menuLevelsObject = nullptr;
  platform::GameObject* menuFinishObject = nullptr;
  platform::GameObject* menuSettingsObject = nullptr;
  platform::GameObject* menuInfoObject = nullptr;
  platform::GameObject* menuExitObject = nullptr;
  platform::GameObject* menuInGameObject = nullptr;
  platform::GameObject* previousMenuObject = nullptr;
  platform::GameObject* currentMenuObject = nullptr;

  platform::CanvasGroup* menuMainCanvasGrp = nullptr;
  platform::CanvasGroup* menuDifficultyCanvasGrp = nullptr;
  platform::CanvasGroup* menuLevelsCanvasGrp = nullptr;
  platform::CanvasGroup* menuFinishCanvasGrp = nullptr;
  platform::CanvasGroup* menuSettingsCanvasGrp = nullptr;
  platform::CanvasGroup* menuInfoCanvasGrp = nullptr;
  platform::CanvasGroup* menuExitCanvasGrp = nullptr;
  platform::CanvasGroup* menuInGameCanvasGrp = nullptr;
  platform::CanvasGroup* previousMenuCanvasGrp = nullptr;
  platform::CanvasGroup* currentMenuCanvasGrp = nullptr;

  platform::Animator* menuMainBottomAnimator = nullptr;
  platform::Animator* menuDifficultyBottomAnimator = nullptr;
  platform::Animator* menuLevelsBottomAnimator = nullptr;
  platform::Animator* menuFinishBottomAnimator = nullptr;
  platform::Animator* menuSettingsBottomAnimator = nullptr;
  platform::Animator* menuInfoBottomAnimator = nullptr;
  platform::Animator* menuExitBottomAnimator = nullptr;
  platform::Animator* menuInGameBottomAnimator = nullptr;
  platform::Animator* currentMenuBottomAnimator = nullptr;

  platform::CanvasGroup* menuMainBottomButtons = nullptr;
  platform::CanvasGroup* menuDifficultyBottomButtons = nullptr;
  platform::CanvasGroup* menuLevelsBottomButtons = nullptr;
  platform::CanvasGroup* menuFinishBottomButtons = nullptr;
  platform::CanvasGroup* menuSettingsBottomButtons = nullptr;
  platform::CanvasGroup* menuInfoBottomButtons = nullptr;
  platform::CanvasGroup* menuExitBottomButtons = nullptr;
  platform::CanvasGroup* menuInGameStartGameBottomButtons = nullptr;
  platform::CanvasGroup* menuInGameRestartGameBottomButtons = nullptr;
  platform::CanvasGroup* menuInGameQuitGameBottomButtons = nullptr;
  platform::CanvasGroup* menuInGameWatchAdBottomButtons = nullptr;

  platform::Image* menuMainBottomBGImage = nullptr;
  platform::Image* menuMainLowBGImage = nullptr;
  platform::Image* menuDifficultyBottomBGImage = nullptr;
  platform::Image* menuDifficultyLowBGImage = nullptr;
  platform::Image* menuLevelsBottomBGImage = nullptr;
  platform::Image* menuLevelsLowBGImage = nullptr;
  platform::Image* menuFinnishBottomBGImage = nullptr;
  platform::Image* menuFinnishLowBGImage = nullptr;
  platform::Image* menuSettingsBottomBGImage = nullptr;
  platform::Image* menuSettingsLowBGImage = nullptr;
  platform::Image* menuInfoBottomBGImage = nullptr;
  platform::Image* menuInfoLowBGImage = nullptr;
  platform::Image* menuExitBottomBGImage = nullptr;
  platform::Image* menuExitLowBGImage = nullptr;
  platform::Image* menuInGameBottomBGImage = nullptr;
  platform::Image* menuInGameLowBGImage = nullptr;

  bool pendingStartGame = false;
  bool pendingRestartGame = false;
  bool pendingNextLevel = false;

  MenuTransition transitionTarget = MenuTransition::loading;

  void Awake() override;

  // Full-screen fader.
  void OverAllFaderClearStartApp();
  void OverAllFaderBlackQuitApp();
  void FadeToBlackNow();
  void UpdateMe();

  // Start handlers.
  void ShowMainMenu();
  void MainMenuDifficultyMenuClicked();
  void MainMenuLevelsMenuClicked();
  void MainMenuSettingsMenuClicked();
  void MainMenuInfoMenuClicked();
  void MainMenuConfirmResetAllLevelsClicked();
  void MainMenuExitAppMenuClicked();
  void MainMenuLevelNumClicked();
  void MainMenuQuitToMainMenuClicked();
  void LoadEditor();
  void InGameBotMenuRestartGameClicked();
  void InGameBotMenuRestartGameCanceled();
  void InGameBotMenuRestartGameConfirmed();
  void InGameBotMenuQuitToLevelsClicked();
  void InGameBotMenuQuitToLevelsCanceled();
  void InGameBotMenuQuitToLevelsConfirmed();
  void InGameBotMenuNextLevelClicked();
  void InGameBotMenuWatchAdClicked();
  void InGameBotMenuWatchAdShowCanceled();
  void InGameBotMenuWatchAdShowConfirmed();
  void ShowFinishMenu();

  // Clip end events.
  void BottomMenuAnimSlideOutFinished();
  void BottomMenuAnimSlideInFinished();

  // Panel entries.
  void MainMenuShow(bool partialSlide);
  void ShowDifficultyMenu();
  void LevelsMenuShow();
  void ShowSettingsMenu();
  void ShowInfoMenu();
  void ShowExitAppMenu();
  void ShowFinishGameMenu();
  void QuitGameToMainMenu();
  void QuitGameToLevelsMenu();
  void ShowInGameMenu();
  void ShowInGameMenuStartGame();
  void ShowInGameMenuRestartGame();
  void ShowInGameMenuNextLevel();
  void ShowInGameMenuResumeGame();

  void ShowInterstitialAd();
  void DisableMenus();
  void SwitchBetweenDayAndNightMode(bool dayMode);

  // Interactive sets a group's interactable and blocks-pointer flags together.
  static void SetInteractive(platform::CanvasGroup* group, bool interactive);

 private:
  enum class TopBar { None, PartSlide, PartNoReset };
  void BeginTransition(MenuTransition target, std::initializer_list<platform::CanvasGroup*> leaving, TopBar topBar);
  void SwapToPanel(platform::GameObject* object, platform::CanvasGroup* group, platform::Animator* bar);
  void SlideInTopAndBar(platform::Animator* bar);
  // True when the pacing rule shows an interstitial (and it has been asked to show).
  bool InterstitialShown(AfterInterstitial after);
  void SetPending(bool start, bool restart, bool next);
  void SetOverlay(platform::Color color);
  platform::Color OverlayColor() const;
  void ShowOverlay(bool shown);
};

}  // namespace tonepath
