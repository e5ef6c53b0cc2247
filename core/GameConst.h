/*
 * Holds the game's shared numbers, names and colours as compile-time constants, so they need no
 * start-up order and can be used in other constant expressions. The enumeration counts and some
 * related constants are kept in step by hand, so a change to one value may require a change to its
 * partner.
 */
#pragma once
// The game's fixed values and its nine enumerations. Everything here is read-only; the enumerations live
// at namespace level (`tonepath::MenuState::mainMenu`) and are also reachable through `GameConst`
// (`GameConst::MenuState`). Values are counted from 0 in declaration order; states that no screen uses keep
// their numbers, because `MenuState` doubles as the index of the input-action map to enable.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace tonepath {

// Add new states at the end: inserting one earlier shifts the later numbers and with them the
// input-action map each state selects.
enum class MenuState : std::int32_t {
  loading, loadingInGame, mainMenu, inGameMenu, modeMenu, difficultyMenu, levelsMenu, singlePlayMenu,
  multiPlayMenu, questsMenu, controlsMenu, settingsMenu, pauseMenu, finishMenu, helpMenu, infoMenu, exitMenu,
  demoMenu, editorMainMenu,
};

// Shares many names with MenuState but not its numbers: mainMenu is 1 here and 2 there. Converting
// one to the other through ToInt would therefore pick a wrong screen.
enum class MenuTransition : std::int32_t {
  loading, mainMenu, settingsMenu, infoMenu, resetLevelsConfirm, difficultyMenu, levelsMenu, inGameMenu,
  inGameMenuStartGame, inGameMenuResumeGame, inGameMenuRestartGame, inGameMenuRestartGameCancel,
  inGameMenuRestartGameConfirm, inGameMenuQuitGame, inGameMenuQuitGameCancel, inGameMenuQuitGameConfirm,
  inGameMenuNextLevel, inGameMenuWatchAd, inGameMenuWatchAdCancel, inGameMenuWatchAdConfirm, pauseMenu,
  finishMenu, quitToMainMenu, exitMenu, editorMainMenu,
};

// A sound table indexed by these values has to follow this order; inGameConnectedDots, for
// instance, which a joined pair plays, is entry 26.
enum class SoundId : std::int32_t {
  UIClick, UIError, UIAlarm, UILightSwitchOn, UILightSwitchOff, UISoundMuteOn, UISoundMuteOff, UIGridChange,
  UIGridChangeConfirm, UIGridClean, UIGridCleanConfirm, UIDifficultyChange, UITestLevel, UIEditLevel,
  UISaveLoad, UIResetLevelsConfirm, UIExitGame1, UIExitGame2, BugFun1, BugFun2, BugFun3, SliderClick,
  inGameDraw, inGameDrawStart, inGameDrawContinue, inGameUsedHelp, inGameConnectedDots, gameStarted,
  gameFinished1, gameFinished2, starsShot, starsRain, winner1Star, winner2Star, winner3Star,
};

enum class BottomMenuMode : std::int32_t { InGame, QuitGame, RestartGame, WatchAd };

enum class EditorDialog : std::int32_t {
  GridChangeInEditor, QuitInEditor, CleanInEditor, LoadInEditor, SaveInEditor, TextInfoInEditor,
};

enum class AfterInterstitial : std::int32_t { RestartGame, NextGame, QuitGameToLevelsMenu, ExitGame };

// `empty` comes first, so a value-initialised source names neither a position nor the clipboard.
enum class LevelDataSource : std::int32_t { empty, LoadFromPosition, LoadFromClipboard, SaveToPosition, SaveToClipboard };

// Success is the last value, 5, and not 0. Compare with OK by name; a test for zero would match
// emptyData instead.
enum class LevelDataStatus : std::int32_t { emptyData, WrongData, WrongSize, WrongColors, UnknownData, OK };

// The number in a name is one above its value: ach_01_win_first_game is 0 and
// ach_18_complete_all_quests is 17.
enum class AchievementId : std::int32_t {
  ach_01_win_first_game, ach_02_brave_3, ach_03_last_1, ach_04_oiled_hinges, ach_05_lose_with_30,
  ach_06_lose_100_matches, ach_07_cold_victory, ach_08_win_10_4x4_matches, ach_09_win_10_5x5_matches,
  ach_10_win_10_7x7_matches, ach_11_win_10_8x8_matches, ach_12_win_all_battlefields, ach_13_win_10_4x4_battles,
  ach_14_win_10_5x5_battles, ach_15_win_10_7x7_battles, ach_16_win_10_8x8_battles, ach_17_win_100_battles,
  ach_18_complete_all_quests,
};

// Number of values of each enumeration, for tables indexed by them.
inline constexpr int kMenuStateCount = 19;
// Written by hand, as one more than the last value: editorMainMenu is 24 here. Adding a value
// without raising the count leaves a table of this size one entry short, and the new value would
// index past its end.
inline constexpr int kMenuTransitionCount = 25;
inline constexpr int kSoundIdCount = 35;
inline constexpr int kAchievementIdCount = 18;

// The underlying number of an enumeration value, e.g. the input-action map index of a menu state.
template <typename E>
constexpr std::int32_t ToInt(E value) {
  // Scoped enumerations do not convert to integers implicitly, so indexing an array with one needs
  // this cast.
  return static_cast<std::int32_t>(value);
}

// Has only type aliases and static constants, so no object of it is needed. An alias is the same
// type as the enumeration it names: GameConst::SoundId and tonepath::SoundId values can be mixed
// freely.
struct GameConst {
  using MenuState = tonepath::MenuState;
  using MenuTransition = tonepath::MenuTransition;
  using SoundId = tonepath::SoundId;
  using BottomMenuMode = tonepath::BottomMenuMode;
  using EditorDialog = tonepath::EditorDialog;
  using AfterInterstitial = tonepath::AfterInterstitial;
  using LevelDataSource = tonepath::LevelDataSource;
  using LevelDataStatus = tonepath::LevelDataStatus;
  using AchievementId = tonepath::AchievementId;
  using Color32 = platform::Color32;

  static constexpr std::int32_t targetFrameRate = 30;
  // One frame at targetFrameRate in seconds, 1 / 30; change the two together.
  static constexpr float defaultFrameTime = 0.03333333f;

  // The text constants are plain pointers, so == between two of them compares addresses. Wrap one
  // side in std::string_view to compare the characters.
  static constexpr const char* plusSign = "+";
  static constexpr const char* percentSign = "%";

  static constexpr const char* triggerOpen = "Open";
  static constexpr const char* triggerClose = "Close";
  static constexpr const char* triggerSlideIn = "SlideIn";
  static constexpr const char* triggerSlideOut = "SlideOut";
  static constexpr const char* triggerSlideInPart = "SlideInPart";
  static constexpr const char* triggerSlideOutPart = "SlideOutPart";

  static constexpr const char* gameTileName = "GameTile";
  static constexpr const char* levelEditorSceneName = "LevelEditor";
  static constexpr const char* mainSceneName = "MainScene";
  static constexpr platform::Vec3 cardScale{20.0f, 20.0f, 20.0f};

  // Channels run red, green, blue, alpha, each from 0 to 255. An alpha of 128 is about half
  // opaque; the buttonBG pair uses the same greys at 222, about 87 percent.
  static constexpr Color32 menuButtonBGDay{212, 212, 212, 128};
  static constexpr Color32 menuButtonBGNight{63, 63, 63, 128};
  static constexpr Color32 buttonBGDay{212, 212, 212, 222};
  static constexpr Color32 buttonBGNight{63, 63, 63, 222};
  // Icons run against their background: dark on the light day grey, light on the dark night grey.
  static constexpr Color32 iconDay{53, 53, 53, 255};
  static constexpr Color32 iconNight{219, 219, 219, 255};
  static constexpr Color32 editorLight{255, 255, 255, 255};
  static constexpr Color32 editorDark{53, 53, 53, 255};
  static constexpr Color32 editorGreyLight{161, 161, 161, 255};
  static constexpr Color32 editorGreyDark{39, 39, 39, 255};

  static constexpr bool linkDotOption = true;

  static constexpr float inputRepeatRate = 0.1f;
  static constexpr float inputRepeatSpeedUp = 1.2f;
  static constexpr float editorRepeatRate = 0.1f;
  static constexpr float editorRepeatSpeedUp = 1.04f;

  static constexpr std::int32_t packSizeBeginner = 100;
  static constexpr std::int32_t packSizeEasy = 100;
  static constexpr std::int32_t packSizeNormal = 100;
  static constexpr std::int32_t packSizeAdvanced = 100;
  static constexpr std::int32_t packSizeExpert = 100;
  static constexpr std::int32_t packSizeMaster = 100;
  static constexpr std::int32_t customLevelSlots = 100;

  static constexpr std::int32_t interstitialMinLevels = 5;
  static constexpr std::int32_t interstitialMinSeconds = 300;
  // Colours run from 1 to 16, as entry 0 of GameData's 17-entry palette is the cleared cell. A
  // level list naming colour 17 is dropped as a whole and its paths are coloured in path order.
  // Raising this without adding palette entries would let in colours that Paint skips.
  static constexpr std::int32_t maxColors = 16;
  // Has to stay at or above kAchievementIdCount, now 18, for each AchievementId to have a slot.
  static constexpr std::int32_t achievementSlots = 24;

  // In these title pairs each dark channel is the light one times 0.53, truncated, with alpha left
  // at 255: the green of titleLightNormal, 190, gives 100.7 and so 100. Keep the ratio when
  // changing a light colour, or that pack's dark title will no longer match the others.
  static constexpr Color32 titleLightBeginner{219, 206, 164, 255};
  static constexpr Color32 titleDarkBeginner{116, 109, 87, 255};
  static constexpr Color32 titleLightEasy{155, 199, 157, 255};
  static constexpr Color32 titleDarkEasy{82, 105, 83, 255};
  static constexpr Color32 titleLightNormal{134, 190, 191, 255};
  static constexpr Color32 titleDarkNormal{71, 100, 101, 255};
  static constexpr Color32 titleLightAdvanced{136, 141, 194, 255};
  static constexpr Color32 titleDarkAdvanced{72, 74, 102, 255};
  static constexpr Color32 titleLightExpert{184, 134, 194, 255};
  static constexpr Color32 titleDarkExpert{97, 71, 102, 255};
  static constexpr Color32 titleLightMaster{217, 158, 154, 255};
  static constexpr Color32 titleDarkMaster{115, 83, 81, 255};
  static constexpr Color32 titleLightCustom{194, 155, 155, 255};
  static constexpr Color32 titleDarkCustom{102, 82, 82, 255};

  // The difficulty index of the custom pack (core/Packs.h).
  static constexpr std::int32_t customDifficulty = 9;
};

}  // namespace tonepath
