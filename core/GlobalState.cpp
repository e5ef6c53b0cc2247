/*
 * Puts the shared flags and counters back to the initial values written in their declarations. The
 * assignments are kept by hand, so a member added to the header needs a line here with the same
 * value, or its last write survives the reset.
 */
#include "core/GlobalState.h"

namespace tonepath {

void GlobalState::ResetForTests() {
  gameRunning = false;
  gamePaused = false;
  gameFinished = false;
  // Stays zero until GameManager::Awake sets the step again.
  frameTime = 0.0f;
  allLevelsUnlocked = true;
  dayMode = true;
  appLoaded = false;
  adsInitialized = false;
  interstitialRequestAllowed = false;
  interstitialCloseHandled = false;
  rewardedRequestAllowed = false;
  rewardEarned = false;
  levelsSinceLastAd = 0;
  lastAdTime = 0;
  afterInterstitial = AfterInterstitial::RestartGame;
  adsEnabled = false;
  levelBestScore = 0;
  newBestScore = false;
  editorRequested = false;
  menuState = MenuState::loading;
  bottomMenuMode = BottomMenuMode::InGame;
  editorDialog = EditorDialog::GridChangeInEditor;
  loadFromPositionStatus = LevelDataStatus::emptyData;
  loadFromClipboardStatus = LevelDataStatus::emptyData;
  saveToPositionStatus = LevelDataStatus::emptyData;
  saveToClipboardStatus = LevelDataStatus::emptyData;
  musicLoop = false;
  musicShuffle = false;
  levelStartStamp = 0;
  winStat1 = winStat2 = winStat3 = winStat4 = winStat5 = winStat6 = winStat7 = winStat8 = winStat9 = 0;
}

}  // namespace tonepath
