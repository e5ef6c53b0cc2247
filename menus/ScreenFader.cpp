/*
 * Moves the main scene between menu panels and fades a full-screen overlay. A start handler stores
 * its choice in transitionTarget and slides the current bottom bar out; the two clip-end handlers
 * later read that choice back, so nothing between them may overwrite it. SwapToPanel keeps the
 * current panel, group and bar, which the next start handler and the slide-in end rely on.
 * GlobalState::menuState tells the slide-in end which buttons and input map to turn on. The
 * overlay fade has its own flags and timer and advances only through UpdateMe.
 */
#include "menus/ScreenFader.h"
#include "menus/ScreenFaderPanels.h"

#include "audio/AudioManager.h"
#include "core/GameConst.h"
#include "core/GlobalState.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/InterstitialPacing.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "services/AdvertService.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::Show;

namespace {

using platform::Animator;
using platform::CanvasGroup;
using platform::GameObject;

// An unset animator is skipped here and in Fire, so callers can pass the top bar as null when
// there is no guiManager.
void ResetTrigger(Animator* a, const std::string& name) {
  if (a != nullptr) a->ResetTrigger(name);
}
void Fire(Animator* a, const std::string& name) {
  if (a != nullptr) a->SetTrigger(name);
}
// Sliding a bar in resets both slide-out triggers first, sliding it out resets both slide-ins.
void SlideIn(Animator* a, const std::string& trigger = GameConst::triggerSlideInPart) {
  ResetTrigger(a, GameConst::triggerSlideOut);
  ResetTrigger(a, GameConst::triggerSlideOutPart);
  Fire(a, trigger);
}
void SlideOut(Animator* a, const std::string& trigger = GameConst::triggerSlideOutPart) {
  ResetTrigger(a, GameConst::triggerSlideIn);
  ResetTrigger(a, GameConst::triggerSlideInPart);
  Fire(a, trigger);
}

}  // namespace

// Null is accepted, so the lists given to BeginTransition may hold references the scene leaves
// unset.
void ScreenFader::SetInteractive(CanvasGroup* group, bool interactive) {
  if (group == nullptr) return;
  group->interactable = interactive;
  group->blocksRaycasts = interactive;
}

// ---- Creation and the full-screen fader ----

void ScreenFader::Awake() {
  // All panels start hidden and non-interactive; a panel appears only when one of the entry
  // methods below shows it.
  DisableMenus();
  // Both durations are written here, so values set on the component before Awake do not survive.
  fadeOutDuration = 0.5f;
  fadeInDuration = 1.0f;
  // With the target at loading, a slide-out end event that arrives before any start handler has
  // run changes nothing.
  transitionTarget = MenuTransition::loading;
  // Only a load with appLoaded still false begins behind opaque black, which
  // OverAllFaderClearStartApp then fades away. When the scene is loaded again later, the overlay
  // is left as the scene set it.
  if (!GlobalState::appLoaded) {
    SetOverlay(platform::Color{0, 0, 0, 1});
    ShowOverlay(true);
  }
}

// Without an overlay image the colour reads as fully transparent, so a fade to clear finishes on
// its first UpdateMe.
platform::Color ScreenFader::OverlayColor() const {
  return FadeImgOverAll != nullptr ? FadeImgOverAll->color : platform::Color{0, 0, 0, 0};
}

void ScreenFader::SetOverlay(platform::Color color) {
  if (FadeImgOverAll != nullptr) FadeImgOverAll->color = color;
}

// The renderer's enabled flag and its object's active flag are switched together, since the
// overlay is drawn only when both are on.
void ScreenFader::ShowOverlay(bool shown) {
  if (FadeImgOverAll == nullptr) return;
  FadeImgOverAll->enabled = shown;
  FadeImgOverAll->gameObject().SetActive(shown);
}

// Only arms the fade; UpdateMe does the work. The start colour is read from the overlay, so the
// fade begins at whatever is on screen, for instance the opaque black set in Awake. Clearing
// quitAppAfterFade cancels a quit that an earlier fade to black had requested.
void ScreenFader::OverAllFaderClearStartApp() {
  fadingToClear = true;
  fadingToBlack = false;
  quitAppAfterFade = false;
  fadeTimeLeft = fadeDuration = fadeInDuration;
  fadeStartColor = OverlayColor();
}

void ScreenFader::OverAllFaderBlackQuitApp() {
  // The overlay is made transparent before it is activated, so no old colour flashes up, and
  // before fadeStartColor is read below, so the fade starts at alpha 0.
  SetOverlay(platform::Color{0, 0, 0, 0});
  if (FadeImgOverAll != nullptr) {
    FadeImgOverAll->gameObject().SetActive(true);
    FadeImgOverAll->enabled = true;
  }
  fadingToClear = false;
  fadingToBlack = true;
  quitAppAfterFade = true;
  fadeTimeLeft = fadeDuration = fadeOutDuration;
  fadeStartColor = OverlayColor();
  // From here the exit can't be undone by the player: input maps go off and the exit panel and its
  // buttons stop responding while the screen darkens.
  if (inputsManager != nullptr) inputsManager->DisableActionMaps();
  SetInteractive(menuExitCanvasGrp, false);
  SetInteractive(menuExitBottomButtons, false);
}

// Jumps straight to opaque black without a timed fade. The fade flags are not touched, so if no
// fade is running UpdateMe stays idle and the black remains.
void ScreenFader::FadeToBlackNow() {
  SetOverlay(platform::Color{0, 0, 0, 1});
  ShowOverlay(true);
}

// Advances the running fade by one frame. t is the share of time left, from 1 down to 0, and the
// colour is end + (start - end) * t. Fading to clear over 1.0 from alpha 1, after 0.25 has passed
// t is 0.75 and alpha is 0.75. Fading to black over 0.5 from alpha 0, after 0.25 t is 0.5 and
// alpha is 1 + (0 - 1) * 0.5 = 0.5.
void ScreenFader::UpdateMe() {
  if (!fadingToClear && !fadingToBlack) return;
  fadeTimeLeft -= GlobalState::frameTime;
  // A zero duration gives t = 0, the end colour at once, instead of a division by zero. The clamp
  // below does the same when a long frame pushes the time left under zero.
  float t = fadeDuration == 0 ? 0 : fadeTimeLeft / fadeDuration;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const platform::Color end = fadingToClear ? platform::Color{0, 0, 0, 0} : platform::Color{0, 0, 0, 1};
  SetOverlay(platform::Color{end.r + (fadeStartColor.r - end.r) * t, end.g + (fadeStartColor.g - end.g) * t,
                             end.b + (fadeStartColor.b - end.b) * t, end.a + (fadeStartColor.a - end.a) * t});
  const float alpha = OverlayColor().a;
  if (fadingToClear) {
    // Close to the end the colour snaps to its exact final value. A cleared overlay is also
    // switched off, while a black one stays on to keep covering the screen.
    if (alpha <= 0.01f) {
      SetOverlay(platform::Color{0, 0, 0, 0});
      ShowOverlay(false);
      fadingToClear = false;
    }
    return;
  }
  if (alpha >= 0.99f) {
    SetOverlay(platform::Color{0, 0, 0, 1});
    fadingToBlack = false;
    if (quitAppAfterFade) {
      // The flag is dropped before the call, so one fade asks the hub to exit once.
      quitAppAfterFade = false;
      if (guiManager != nullptr) guiManager->ExitAppFaderFinished();
    }
  }
}

// ---- Start handlers ----

void ScreenFader::BeginTransition(MenuTransition target, std::initializer_list<CanvasGroup*> leaving, TopBar topBar) {
  // Shared first stage of nearly all start handlers. The target is stored before the slide-out is
  // fired, because the clip's end event does nothing but look it up. Input maps and the listed
  // groups go off first, so a second click can't replace the target while the bar is still moving.
  transitionTarget = target;
  if (inputsManager != nullptr) inputsManager->DisableActionMaps();
  for (CanvasGroup* g : leaving) SetInteractive(g, false);
  // The bar that slides is the one SwapToPanel last made current, whichever groups are listed as
  // being left.
  SlideOut(currentMenuBottomAnimator);
  Animator* top = guiManager != nullptr ? guiManager->HUDTopPartAnimator : nullptr;
  if (topBar == TopBar::PartSlide) SlideOut(top);
  if (topBar == TopBar::PartNoReset) Fire(top, GameConst::triggerSlideOutPart);
}

// The main menu can be reached from the difficulty, settings and exit panels, so the groups of all
// three are listed; turning off one that is already off changes nothing. Other handlers with
// several panels in their list follow the same idea.
void ScreenFader::ShowMainMenu() {
  BeginTransition(MenuTransition::mainMenu,
                  {menuDifficultyCanvasGrp, menuSettingsCanvasGrp, menuExitCanvasGrp, menuDifficultyBottomButtons,
                   menuSettingsBottomButtons, menuExitBottomButtons},
                  TopBar::PartSlide);
}

void ScreenFader::MainMenuDifficultyMenuClicked() {
  BeginTransition(MenuTransition::difficultyMenu,
                  {menuMainCanvasGrp, menuLevelsCanvasGrp, menuMainBottomButtons, menuLevelsBottomButtons},
                  TopBar::PartSlide);
}

void ScreenFader::MainMenuLevelsMenuClicked() {
  BeginTransition(MenuTransition::levelsMenu, {menuDifficultyCanvasGrp, menuDifficultyBottomButtons}, TopBar::PartSlide);
}

void ScreenFader::MainMenuSettingsMenuClicked() {
  BeginTransition(MenuTransition::settingsMenu,
                  {menuMainCanvasGrp, menuInfoCanvasGrp, menuMainBottomButtons, menuInfoBottomButtons},
                  TopBar::PartSlide);
}

void ScreenFader::MainMenuInfoMenuClicked() {
  BeginTransition(MenuTransition::infoMenu, {menuSettingsCanvasGrp, menuSettingsBottomButtons}, TopBar::PartSlide);
}

// The info panel stays current throughout: its bar slides out, the levels are reset at the
// slide-out end, and the same bar slides back in.
void ScreenFader::MainMenuConfirmResetAllLevelsClicked() {
  BeginTransition(MenuTransition::resetLevelsConfirm, {menuInfoCanvasGrp, menuInfoBottomButtons}, TopBar::PartSlide);
}

void ScreenFader::MainMenuExitAppMenuClicked() {
  BeginTransition(MenuTransition::exitMenu, {menuMainCanvasGrp, menuMainBottomButtons}, TopBar::PartSlide);
}

void ScreenFader::MainMenuLevelNumClicked() {
  BeginTransition(MenuTransition::inGameMenuStartGame, {menuLevelsCanvasGrp, menuLevelsBottomButtons},
                  TopBar::PartSlide);
}

void ScreenFader::MainMenuQuitToMainMenuClicked() {
  BeginTransition(MenuTransition::quitToMainMenu, {}, TopBar::None);
}

// No panel is swapped for this target; the slide-out end hands control to the hub through
// LoadEditorAnimFinished.
void ScreenFader::LoadEditor() {
  transitionTarget = MenuTransition::editorMainMenu;
  if (inputsManager != nullptr) inputsManager->DisableActionMaps();
  SetInteractive(menuMainCanvasGrp, false);
  SetInteractive(menuMainBottomButtons, false);
  // The editor leaves with the full slide; only "SlideIn" is reset on the bar, nothing on the top bar.
  ResetTrigger(currentMenuBottomAnimator, GameConst::triggerSlideIn);
  Fire(currentMenuBottomAnimator, GameConst::triggerSlideOut);
  Fire(guiManager != nullptr ? guiManager->HUDTopPartAnimator : nullptr, GameConst::triggerSlideOut);
}

// Changes only the button set on the in-game bar, so the top bar stays where it is and the in-game
// panel's own group is not turned off.
void ScreenFader::InGameBotMenuRestartGameClicked() {
  BeginTransition(MenuTransition::inGameMenuRestartGame,
                  {menuInGameStartGameBottomButtons, menuInGameRestartGameBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuRestartGameCanceled() {
  BeginTransition(MenuTransition::inGameMenuRestartGameCancel, {menuInGameRestartGameBottomButtons}, TopBar::None);
}

// The finish panel's groups are listed beside the in-game ones because a restart can be confirmed
// from either panel.
void ScreenFader::InGameBotMenuRestartGameConfirmed() {
  BeginTransition(MenuTransition::inGameMenuRestartGameConfirm,
                  {menuInGameCanvasGrp, menuFinishCanvasGrp, menuInGameRestartGameBottomButtons, menuFinishBottomButtons},
                  TopBar::None);
}

void ScreenFader::InGameBotMenuQuitToLevelsClicked() {
  BeginTransition(MenuTransition::inGameMenuQuitGame,
                  {menuInGameStartGameBottomButtons, menuInGameQuitGameBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuQuitToLevelsCanceled() {
  BeginTransition(MenuTransition::inGameMenuQuitGameCancel, {menuInGameQuitGameBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuQuitToLevelsConfirmed() {
  BeginTransition(MenuTransition::inGameMenuQuitGameConfirm,
                  {menuInGameCanvasGrp, menuFinishCanvasGrp, menuInGameQuitGameBottomButtons, menuFinishBottomButtons},
                  TopBar::PartNoReset);
}

void ScreenFader::InGameBotMenuNextLevelClicked() {
  BeginTransition(MenuTransition::inGameMenuNextLevel, {menuFinishCanvasGrp, menuFinishBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuWatchAdClicked() {
  BeginTransition(MenuTransition::inGameMenuWatchAd,
                  {menuInGameStartGameBottomButtons, menuInGameWatchAdBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuWatchAdShowCanceled() {
  BeginTransition(MenuTransition::inGameMenuWatchAdCancel, {menuInGameWatchAdBottomButtons}, TopBar::None);
}

void ScreenFader::InGameBotMenuWatchAdShowConfirmed() {
  BeginTransition(MenuTransition::inGameMenuWatchAdConfirm, {menuInGameWatchAdBottomButtons}, TopBar::None);
}

void ScreenFader::ShowFinishMenu() {
  BeginTransition(MenuTransition::finishMenu,
                  {menuInGameCanvasGrp, menuInGameStartGameBottomButtons, menuInGameRestartGameBottomButtons,
                   menuInGameQuitGameBottomButtons, menuInGameWatchAdBottomButtons},
                  TopBar::None);
}

// ---- Slide-out end ----

void ScreenFader::SetPending(bool start, bool restart, bool next) {
  pendingStartGame = start;
  pendingRestartGame = restart;
  pendingNextLevel = next;
}

// On true the caller must stop without swapping panels: the ad is up, and afterInterstitial
// records which transition is still owed. On false, including when there is no advert service,
// nothing was changed and the caller carries on at once.
bool ScreenFader::InterstitialShown(AfterInterstitial after) {
  AdvertService* ads = guiManager != nullptr ? guiManager->adMobManager : nullptr;
  if (ads == nullptr) return false;
  // The clock is cut to a whole number, so 12.9 counts as 12 when the pacing rule compares it with
  // lastAdTime.
  const auto now = static_cast<std::int32_t>(platform::Time::time());
  const bool loaded = ads->InterstitialAdIsReadyToView();
  if (!InterstitialDue(loaded, GlobalState::levelsSinceLastAd, GlobalState::lastAdTime, now)) return false;
  // Stored before the ad is requested, so the pending action is already known should the ad end or
  // fail immediately.
  GlobalState::afterInterstitial = after;
  ads->HideBanner();
  ads->ShowInterstitial();
  return true;
}

// Second stage, called when the bar has left the screen, so panels and button sets can be
// exchanged unseen. What happens depends only on transitionTarget, which is kept because the
// slide-in end reads it again for the in-game bar.
void ScreenFader::BottomMenuAnimSlideOutFinished() {
  GUIManager* gui = guiManager;
  switch (transitionTarget) {
    case MenuTransition::mainMenu: MainMenuShow(true); break;
    case MenuTransition::settingsMenu: ShowSettingsMenu(); break;
    case MenuTransition::infoMenu: ShowInfoMenu(); break;
    // menuState is still infoMenu here, which is why the slide-in end gives the info buttons back
    // without a panel swap. The top bar returns too, as the start handler slid it out.
    case MenuTransition::resetLevelsConfirm:
      if (gui != nullptr) {
        gui->ResetAllLevels();
        SlideIn(gui->HUDTopPartAnimator);
      }
      SlideIn(menuInfoBottomAnimator);
      break;
    case MenuTransition::difficultyMenu: ShowDifficultyMenu(); break;
    case MenuTransition::levelsMenu: LevelsMenuShow(); break;
    case MenuTransition::inGameMenuStartGame:
      SetPending(true, false, false);
      ShowInGameMenu();
      break;
    // For this target and the other button-set changes below, the hub rearranges the bar while it
    // is hidden and the same bar comes back. There is no SwapToPanel, and menuState stays as it
    // was.
    case MenuTransition::inGameMenuRestartGame:
      if (gui != nullptr) gui->InGameRestartBotMenuPrepare();
      Fire(menuInGameBottomAnimator, GameConst::triggerSlideInPart);
      break;
    case MenuTransition::inGameMenuQuitGame:
      if (gui != nullptr) gui->InGameQuitBotMenuPrepare();
      Fire(menuInGameBottomAnimator, GameConst::triggerSlideInPart);
      break;
    case MenuTransition::inGameMenuWatchAd:
      if (gui != nullptr) {
        gui->WatchAdButtonPrepare();
        gui->InGameWatchAdBotMenuPrepare();
      }
      Fire(menuInGameBottomAnimator, GameConst::triggerSlideInPart);
      break;
    // Cancelling any of the three questions, and confirming the ad, all bring back the standard
    // in-game buttons.
    case MenuTransition::inGameMenuRestartGameCancel:
    case MenuTransition::inGameMenuQuitGameCancel:
    case MenuTransition::inGameMenuWatchAdCancel:
    case MenuTransition::inGameMenuWatchAdConfirm:
      if (gui != nullptr) gui->InGameBotMenuPrepare();
      Fire(menuInGameBottomAnimator, GameConst::triggerSlideInPart);
      break;
    // When an ad is shown the steps below are skipped. ShowInGameMenuRestartGame performs the same
    // three steps, so it can complete the restart afterwards; ShowInGameMenuNextLevel and
    // QuitGameToLevelsMenu match the other two paced targets in the same way.
    case MenuTransition::inGameMenuRestartGameConfirm:
      if (InterstitialShown(AfterInterstitial::RestartGame)) break;
      SetPending(false, true, false);
      if (gui != nullptr) gui->InGameBotMenuPrepare();
      ShowInGameMenu();
      break;
    case MenuTransition::inGameMenuNextLevel:
      if (InterstitialShown(AfterInterstitial::NextGame)) break;
      SetPending(false, false, true);
      ShowInGameMenu();
      break;
    case MenuTransition::inGameMenuQuitGameConfirm:
      if (InterstitialShown(AfterInterstitial::QuitGameToLevelsMenu)) break;
      QuitGameToLevelsMenu();
      break;
    case MenuTransition::finishMenu: ShowFinishGameMenu(); break;
    case MenuTransition::quitToMainMenu: QuitGameToMainMenu(); break;
    case MenuTransition::exitMenu: ShowExitAppMenu(); break;
    case MenuTransition::editorMainMenu:
      if (gui != nullptr) gui->LoadEditorAnimFinished();
      break;
    case MenuTransition::loading:
    case MenuTransition::inGameMenu:
    case MenuTransition::inGameMenuResumeGame:
    case MenuTransition::pauseMenu:
      break;
  }
}

// ---- Panel entries ----

void ScreenFader::SwapToPanel(GameObject* object, CanvasGroup* group, Animator* bar) {
  previousMenuObject = currentMenuObject;
  currentMenuObject = object;
  currentMenuBottomAnimator = bar;
  previousMenuCanvasGrp = currentMenuCanvasGrp;
  currentMenuCanvasGrp = group;
  // On the first swap there is no previous panel, so nothing is hidden.
  if (previousMenuCanvasGrp != nullptr && previousMenuObject != nullptr) {
    SetInteractive(previousMenuCanvasGrp, false);
    previousMenuObject->SetActive(false);
  }
}

void ScreenFader::SlideInTopAndBar(Animator* bar) {
  SlideIn(guiManager != nullptr ? guiManager->HUDTopPartAnimator : nullptr);
  SlideIn(bar);
}

// The trigger picks the clip for both bars: the partial slide when coming from another menu, the
// full one otherwise. The bottom buttons stay off until BottomMenuAnimSlideInFinished turns them
// on.
void ScreenFader::MainMenuShow(bool partialSlide) {
  SwapToPanel(menuMainObject, menuMainCanvasGrp, menuMainBottomAnimator);
  SetInteractive(menuMainBottomButtons, false);
  Show(menuMainObject, true);
  if (guiManager != nullptr) guiManager->MainMenuPrepare();
  GlobalState::menuState = MenuState::mainMenu;
  const std::string& trigger = partialSlide ? GameConst::triggerSlideInPart : GameConst::triggerSlideIn;
  SlideIn(guiManager != nullptr ? guiManager->HUDTopPartAnimator : nullptr, trigger);
  SlideIn(menuMainBottomAnimator, trigger);
  if (guiManager != nullptr) guiManager->MainMenuFaderFinished();
}

void ScreenFader::ShowDifficultyMenu() {
  SwapToPanel(menuDifficultyObject, menuDifficultyCanvasGrp, menuDifficultyBottomAnimator);
  Show(menuDifficultyObject, true);
  if (guiManager != nullptr) guiManager->DifficultyMenuPrepare();
  SlideInTopAndBar(menuDifficultyBottomAnimator);
  if (guiManager != nullptr) guiManager->DifficultyMenuFinished();
  // menuState has to be written before the slide-in clip ends, because its end event chooses the
  // buttons and input map by it.
  GlobalState::menuState = MenuState::difficultyMenu;
}

void ScreenFader::LevelsMenuShow() {
  // The panel left is shown at full alpha again when it comes back.
  if (currentMenuCanvasGrp != nullptr && currentMenuObject != nullptr) currentMenuCanvasGrp->alpha = 1;
  SwapToPanel(menuLevelsObject, menuLevelsCanvasGrp, menuLevelsBottomAnimator);
  Show(menuLevelsObject, true);
  // False marks an entry from the menus; QuitGameToLevelsMenu passes true when a game is being
  // left.
  if (guiManager != nullptr) guiManager->LevelsMenuPrepare(false);
  GlobalState::menuState = MenuState::levelsMenu;
  SlideInTopAndBar(menuLevelsBottomAnimator);
}

void ScreenFader::ShowSettingsMenu() {
  SwapToPanel(menuSettingsObject, menuSettingsCanvasGrp, menuSettingsBottomAnimator);
  SetInteractive(menuSettingsBottomButtons, false);
  // The panel itself already responds while its bar slides in; only the bar's buttons wait for the
  // end of the slide.
  SetInteractive(menuSettingsCanvasGrp, true);
  Show(menuSettingsObject, true);
  if (guiManager != nullptr) guiManager->SettingsMenuPrepare();
  GlobalState::menuState = MenuState::settingsMenu;
  SlideInTopAndBar(menuSettingsBottomAnimator);
}

void ScreenFader::ShowInfoMenu() {
  // Music is paused and the alarm played before the panel appears; with no audio manager the panel
  // opens silently.
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PauseMusic();
    audio->PlaySound(SoundId::UIAlarm);
  }
  SwapToPanel(menuInfoObject, menuInfoCanvasGrp, menuInfoBottomAnimator);
  SetInteractive(menuInfoBottomButtons, false);
  SetInteractive(menuInfoCanvasGrp, true);
  Show(menuInfoObject, true);
  GlobalState::menuState = MenuState::infoMenu;
  SlideInTopAndBar(menuInfoBottomAnimator);
}

void ScreenFader::ShowExitAppMenu() {
  SwapToPanel(menuExitObject, menuExitCanvasGrp, menuExitBottomAnimator);
  SetInteractive(menuExitBottomButtons, false);
  Show(menuExitObject, true);
  if (guiManager != nullptr) guiManager->ExitAppMenuPrepare();
  SlideInTopAndBar(menuExitBottomAnimator);
  if (guiManager != nullptr) guiManager->ExitAppMenuFinished();
  GlobalState::menuState = MenuState::exitMenu;
}

void ScreenFader::ShowFinishGameMenu() {
  if (guiManager != nullptr) guiManager->FinishGameMenuPrepare();
  // The state is loadingInGame while the panel is being built, a value the slide-in end ignores,
  // and becomes finishMenu only once the hub has finished its part.
  GlobalState::menuState = MenuState::loadingInGame;
  SwapToPanel(menuFinishObject, menuFinishCanvasGrp, menuFinishBottomAnimator);
  SetInteractive(menuFinishBottomButtons, false);
  SetInteractive(menuFinishCanvasGrp, false);
  Show(menuFinishObject, true);
  // Only the bottom bar slides, since ShowFinishMenu left the top bar in place.
  SlideIn(menuFinishBottomAnimator);
  if (guiManager != nullptr) guiManager->FinishGameMenuFaderFinished();
  GlobalState::menuState = MenuState::finishMenu;
}

void ScreenFader::QuitGameToMainMenu() {
  SwapToPanel(menuMainObject, menuMainCanvasGrp, menuMainBottomAnimator);
  SetInteractive(menuMainBottomButtons, false);
  SetInteractive(menuMainCanvasGrp, true);
  Show(menuMainObject, true);
  if (guiManager != nullptr) guiManager->QuitToMainPrepare();
  GlobalState::menuState = MenuState::mainMenu;
  SlideInTopAndBar(menuMainBottomAnimator);
  if (guiManager != nullptr) guiManager->QuitToMainFaderFinished();
}

void ScreenFader::QuitGameToLevelsMenu() {
  // The hub winds the game down while the in-game or finish panel is still the current one, before
  // the swap hides it.
  if (guiManager != nullptr) guiManager->QuitToLevelsMenuPrepare(true);
  SwapToPanel(menuLevelsObject, menuLevelsCanvasGrp, menuLevelsBottomAnimator);
  Show(menuLevelsObject, true);
  if (guiManager != nullptr) guiManager->LevelsMenuPrepare(true);
  SlideInTopAndBar(menuLevelsBottomAnimator);
  GlobalState::menuState = MenuState::levelsMenu;
}

// Entry shared by starting, restarting and going on to the next level; the pending flags decide
// which pair of hub calls runs. They must be set beforehand, as SetPending does, and they are not
// cleared here.
void ScreenFader::ShowInGameMenu() {
  SwapToPanel(menuInGameObject, menuInGameCanvasGrp, menuInGameBottomAnimator);
  Show(menuInGameObject, true);
  GUIManager* gui = guiManager;
  if (pendingStartGame) {
    if (gui != nullptr) gui->StartGamePrepare();
    // Only a start from the levels menu brings the top bar in, because that path slid it out.
    // Restart and next level left it on screen, so they move just the bottom bar.
    SlideInTopAndBar(menuInGameBottomAnimator);
    if (gui != nullptr) gui->StartGameFaderFinished();
  } else if (pendingRestartGame) {
    SlideIn(menuInGameBottomAnimator);
    if (gui != nullptr) {
      gui->RestartGamePrepare();
      gui->RestartGameFaderFinished();
    }
  } else if (pendingNextLevel) {
    SlideIn(menuInGameBottomAnimator);
    if (gui != nullptr) {
      gui->NextLevelPrepare();
      gui->NextLevelFaderFinished();
    }
  }
  GlobalState::menuState = MenuState::inGameMenu;
}

void ScreenFader::ShowInGameMenuStartGame() {
  SetPending(true, false, false);
  ShowInGameMenu();
}

void ScreenFader::ShowInGameMenuRestartGame() {
  SetPending(false, true, false);
  if (guiManager != nullptr) guiManager->InGameBotMenuPrepare();
  ShowInGameMenu();
}

void ScreenFader::ShowInGameMenuNextLevel() {
  SetPending(false, false, true);
  ShowInGameMenu();
}

void ScreenFader::ShowInGameMenuResumeGame() { ShowInGameMenu(); }

// ---- Slide-in end ----

void ScreenFader::BottomMenuAnimSlideInFinished() {
  SetInteractive(currentMenuCanvasGrp, true);
  const MenuState state = GlobalState::menuState;
  CanvasGroup* buttons = nullptr;
  switch (state) {
    case MenuState::mainMenu: buttons = menuMainBottomButtons; break;
    case MenuState::difficultyMenu: buttons = menuDifficultyBottomButtons; break;
    case MenuState::levelsMenu: buttons = menuLevelsBottomButtons; break;
    case MenuState::settingsMenu: buttons = menuSettingsBottomButtons; break;
    case MenuState::finishMenu: buttons = menuFinishBottomButtons; break;
    case MenuState::infoMenu: buttons = menuInfoBottomButtons; break;
    case MenuState::exitMenu: buttons = menuExitBottomButtons; break;
    case MenuState::inGameMenu: {
      // The in-game bar has several button sets under one menuState, so transitionTarget decides
      // which set responds. After a click on restart, for example, only the restart buttons go
      // live and bottomMenuMode becomes RestartGame.
      switch (transitionTarget) {
        case MenuTransition::inGameMenuStartGame: SetInteractive(menuInGameStartGameBottomButtons, true); break;
        case MenuTransition::inGameMenuRestartGame:
          SetInteractive(menuInGameRestartGameBottomButtons, true);
          GlobalState::bottomMenuMode = BottomMenuMode::RestartGame;
          break;
        case MenuTransition::inGameMenuQuitGame:
          SetInteractive(menuInGameQuitGameBottomButtons, true);
          GlobalState::bottomMenuMode = BottomMenuMode::QuitGame;
          break;
        case MenuTransition::inGameMenuWatchAd:
          SetInteractive(menuInGameWatchAdBottomButtons, true);
          GlobalState::bottomMenuMode = BottomMenuMode::WatchAd;
          break;
        case MenuTransition::inGameMenuRestartGameConfirm:
        case MenuTransition::inGameMenuNextLevel:
          // After a confirmed restart or a next level the in-game group component is enabled as
          // well; the case then falls through to share the standard bar setup with the cancelled
          // questions.
          if (menuInGameCanvasGrp != nullptr) menuInGameCanvasGrp->SetEnabled(true);
          [[fallthrough]];
        case MenuTransition::inGameMenuRestartGameCancel:
        case MenuTransition::inGameMenuQuitGameCancel:
        case MenuTransition::inGameMenuWatchAdCancel:
        case MenuTransition::inGameMenuWatchAdConfirm:
          SetInteractive(menuInGameStartGameBottomButtons, true);
          GlobalState::bottomMenuMode = BottomMenuMode::InGame;
          break;
        default: break;
      }
      if (inputsManager != nullptr) inputsManager->EnableActionMap(MenuState::inGameMenu);
      return;
    }
    // Other states have no bar of their own, so the input maps stay off.
    default: return;
  }
  SetInteractive(buttons, true);
  if (inputsManager != nullptr) inputsManager->EnableActionMap(state);
}

// ---- Others ----

void ScreenFader::ShowInterstitialAd() {
  AdvertService* ads = guiManager != nullptr ? guiManager->adMobManager : nullptr;
  if (ads == nullptr) return;
  ads->HideBanner();
  ads->ShowInterstitial();
}

void ScreenFader::DisableMenus() {
  // Each table entry holds pointers to members of this class, so this->*panel.object reads the
  // scene reference of that panel. A panel added to the table is covered here and in
  // SwitchBetweenDayAndNightMode without further changes.
  for (const FaderPanel& panel : kFaderPanels) Show(this->*panel.object, false);
  for (const FaderPanel& panel : kFaderPanels) SetInteractive(this->*panel.group, false);
}

void ScreenFader::SwitchBetweenDayAndNightMode(bool dayMode) {
  // Must come before the references below, which bind directly to the hub's sprite fields. Day
  // mode takes the white backgrounds, night mode the black ones.
  if (guiManager == nullptr) return;
  const platform::SpritePtr& bottom = dayMode ? guiManager->bottomRowGUIBGWhite : guiManager->bottomRowGUIBGBlack;
  const platform::SpritePtr& low = dayMode ? guiManager->lowRowGUIBGWhite : guiManager->lowRowGUIBGBlack;
  for (const FaderPanel& panel : kFaderPanels) {
    // Panels whose background images are unset are passed over.
    if (platform::Image* image = this->*panel.bottomBG) image->sprite = bottom;
    if (platform::Image* image = this->*panel.lowBG) image->sprite = low;
  }
}

}  // namespace tonepath
