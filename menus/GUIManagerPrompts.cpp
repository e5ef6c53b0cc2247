// GUI hub: the hint prompt with its rewarded advert, and the flow after an interstitial.
#include "audio/AudioManager.h"
#include "board/UseHelp.h"
#include "core/GlobalState.h"
#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "services/AdvertService.h"
#include "menus/WidgetSteps.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::SetText;
using widget_steps::Show;

// Runs the hint prompt and its rewarded advert, and picks up the game again after an interstitial.
// WatchAdButtonPrepare decides whether an advert is ready, must be requested or cannot be had, and
// the RewardedAd methods then update the prompt as the advert loads, fails, closes or pays out.
// The confirm button and the status text change together, so the prompt offers a confirmation only
// when an advert has loaded. GlobalState holds the request and reward flags that link these steps.
void GUIManager::ResetHintButtons() {
  Show(inGameHintCrossImageGO, false);
  if (inGameHintButton != nullptr) inGameHintButton->interactable = true;
  if (inGameHintConfirmButton != nullptr) inGameHintConfirmButton->interactable = false;
}

void GUIManager::WatchAdButton(bool /*playSound*/) {
  // With adverts switched off the button does nothing at all, not even a click sound.
  if (!GlobalState::adsEnabled) return;
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuWatchAdClicked();
}

void GUIManager::WatchAdButtonConfirmed(bool /*playSound*/) {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuWatchAdShowConfirmed();
  // Passing false marks the hint as spent if it is given at once instead of after an advert.
  UseHintOrShowAd(false);
}

void GUIManager::WatchAdButtonCanceled(bool /*playSound*/) {
  PlaySound(SoundId::UIClick);
  if (screenFader != nullptr) screenFader->InGameBotMenuWatchAdShowCanceled();
}

void GUIManager::WatchAdButtonPrepare() {
  // Without an advert service, or before the advert SDK has started, nothing can load: the prompt says
  // so at once instead of an empty status over a dead confirm button.
  if (adMobManager == nullptr || !GlobalState::adsInitialized) {
    RewardedAdFailedToLoad();
    return;
  }
  const bool ready = adMobManager->RewardedAdIsReadyToView();
  // If no advert is ready and no request is allowed, neither branch runs and the prompt keeps its
  // present text and button.
  if (!ready && GlobalState::rewardedRequestAllowed) {
    if (inGameHintConfirmButton != nullptr) {
      inGameHintConfirmButton->interactable = false;
      inGameHintConfirmButton->gameObject().SetActive(false);
    }
    SetText(text_gui_ingame_watch_ad, loadingAdText);
    adMobManager->RequestAndLoadRewardedAd();
    // Stops a reopened prompt from sending a second request. Clearing rewardEarned next to it
    // keeps an earlier reward from being credited to this advert when it closes.
    GlobalState::rewardedRequestAllowed = false;
    GlobalState::rewardEarned = false;
  } else if (ready) {
    RewardedAdLoaded();
  }
}

void GUIManager::RewardedAdLoaded() {
  if (inGameHintConfirmButton != nullptr) {
    inGameHintConfirmButton->interactable = true;
    inGameHintConfirmButton->gameObject().SetActive(true);
  }
  SetText(text_gui_ingame_watch_ad, watchAdText);
}

namespace {
// Common end for a failed load, a failed show and a skipped advert: the confirm button is disabled
// and hidden, and only the message differs.
void RefuseAdvert(platform::Button* confirm, platform::Text* status, const std::string& message) {
  if (confirm != nullptr) {
    confirm->interactable = false;
    confirm->gameObject().SetActive(false);
  }
  SetText(status, message);
}
}  // namespace

void GUIManager::RewardedAdFailedToLoad() {
  RefuseAdvert(inGameHintConfirmButton, text_gui_ingame_watch_ad, adLoadFailedText);
}

void GUIManager::RewardedAdFailedToShow() {
  RefuseAdvert(inGameHintConfirmButton, text_gui_ingame_watch_ad, adShowFailedText);
}

void GUIManager::RewardedAdClosed() {
  // The reward flag tells a watched advert from a skipped one. After a reward the hint button is
  // crossed out, otherwise the prompt says the advert was skipped.
  if (GlobalState::rewardEarned) {
    Show(inGameHintCrossImageGO, true);
    if (inGameHintButton != nullptr) inGameHintButton->interactable = false;
    return;
  }
  RefuseAdvert(inGameHintConfirmButton, text_gui_ingame_watch_ad, adSkippedText);
}

void GUIManager::RewardedAdRewarded() {
  // A reward that arrives when the in-game menu is no longer current is dropped, so no hint is
  // used on a level the player has left.
  if (GlobalState::menuState != MenuState::inGameMenu) return;
  if (useHelp != nullptr) useHelp->UseHelpNow();
  ResetBottomMenu();
  Show(inGameHintCrossImageGO, true);
  if (inGameHintButton != nullptr) inGameHintButton->interactable = false;
  PlaySound(SoundId::inGameUsedHelp);
}

void GUIManager::InterstitialAdClosed() {
  if (screenFader == nullptr) return;
  // Resumes the action that the interstitial held up, as recorded in afterInterstitial.
  switch (GlobalState::afterInterstitial) {
    case AfterInterstitial::RestartGame: screenFader->ShowInGameMenuRestartGame(); break;
    case AfterInterstitial::NextGame: screenFader->ShowInGameMenuNextLevel(); break;
    case AfterInterstitial::QuitGameToLevelsMenu: screenFader->QuitGameToLevelsMenu(); break;
    case AfterInterstitial::ExitGame: break;
  }
}

void GUIManager::UseHintOrShowAd(bool keepHintButton) {
  // When an advert can be shown this call ends without a hint; RewardedAdRewarded gives it later
  // if the reward comes.
  if (adMobManager != nullptr && adMobManager->RewardedAdIsReadyToView()) {
    adMobManager->ShowRewardedAd();
    return;
  }
  if (useHelp != nullptr) useHelp->UseHelpNow();
  // With keepHintButton set, the button stays usable after the hint; otherwise it is crossed out
  // and disabled until ResetHintButtons.
  if (!keepHintButton) {
    Show(inGameHintCrossImageGO, true);
    if (inGameHintButton != nullptr) inGameHintButton->interactable = false;
  }
  PlaySound(SoundId::inGameUsedHelp);
}

}  // namespace tonepath
