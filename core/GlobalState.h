#pragma once
// Flags, modes and counters shared by every subsystem: which screen is shown, whether a level runs, advert
// pacing, editor dialog state, the theme and the per-pack win counters of this run. Static-only and main
// thread only: read and write the members directly. They keep their values across scene loads (leaving
// the main scene for the editor and coming back keeps them) and are never saved; persistent settings
// belong to the save store.

#include <cstdint>
#include <string>

#include "core/GameConst.h"

namespace tonepath {

struct GlobalState {
  static inline bool gameRunning = false;
  static inline bool gamePaused = false;
  static inline bool gameFinished = false;
  // Fixed step per frame for fades; set from GameConst::defaultFrameTime when the game driver is created.
  static inline float frameTime = 0.0f;
  static inline bool allLevelsUnlocked = true;
  static inline bool dayMode = true;
  static inline bool appLoaded = false;
  static inline bool adsInitialized = false;
  static inline bool interstitialRequestAllowed = false;
  static inline bool interstitialCloseHandled = false;
  static inline bool rewardedRequestAllowed = false;
  static inline bool rewardEarned = false;
  static inline std::int32_t levelsSinceLastAd = 0;
  static inline std::int32_t lastAdTime = 0;
  static inline AfterInterstitial afterInterstitial = AfterInterstitial::RestartGame;
  static inline bool adsEnabled = false;
  static inline std::int32_t levelBestScore = 0;
  static inline bool newBestScore = false;
  static inline bool editorRequested = false;
  static inline MenuState menuState = MenuState::loading;
  static inline BottomMenuMode bottomMenuMode = BottomMenuMode::InGame;
  static inline EditorDialog editorDialog = EditorDialog::GridChangeInEditor;
  static inline LevelDataStatus loadFromPositionStatus = LevelDataStatus::emptyData;
  static inline LevelDataStatus loadFromClipboardStatus = LevelDataStatus::emptyData;
  static inline LevelDataStatus saveToPositionStatus = LevelDataStatus::emptyData;
  static inline LevelDataStatus saveToClipboardStatus = LevelDataStatus::emptyData;
  static inline bool musicLoop = false;
  static inline bool musicShuffle = false;
  static inline std::int32_t levelStartStamp = 0;
  // Wins of this run per pack: 1..6 for packs 0..5, 9 for the custom pack; 7 and 8 stand for grids no pack
  // has and stay 0.
  static inline std::int32_t winStat1 = 0;
  static inline std::int32_t winStat2 = 0;
  static inline std::int32_t winStat3 = 0;
  static inline std::int32_t winStat4 = 0;
  static inline std::int32_t winStat5 = 0;
  static inline std::int32_t winStat6 = 0;
  static inline std::int32_t winStat7 = 0;
  static inline std::int32_t winStat8 = 0;
  static inline std::int32_t winStat9 = 0;

  static void SetPaused() { gamePaused = true; }
  static void ClearPaused() { gamePaused = false; }
  static void SetFinished() { gameFinished = true; }
  static std::string GetLanguageName() { return "English"; }

  // Puts every member back to its process-start value. The game never calls this; tests do, so that one
  // case's writes do not leak into the next.
  static void ResetForTests();
};

}  // namespace tonepath
