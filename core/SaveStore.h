#pragma once

// SaveStore holds in memory everything the game keeps between runs (settings, per-level progress of every
// pack, achievement counters, which custom slots are filled) and loads and saves it through the
// player-preferences store. Three records, each encrypted by SaveCipher and with an encrypted version
// record beside it: "DataS"/"DataSV" settings, "DataC"/"DataCV" progress, "DataL"/"DataLV" custom slots
// used. Custom level texts are plain strings under "DataCL<slot>".
//
// Load in this order, each record load reading the version loaded before it: LoadCustomUsedVersion,
// LoadProgressVersion, LoadSettingsVersion, LoadCustomUsed, LoadProgress, LoadSettings. Loads never fail
// (a missing or unreadable record is replaced by the values in memory, the unreadable one kept aside
// under "<key>.unread"; a record that decrypts without its layout's members as written is read for what
// it holds and kept aside as well; a version record that cannot be read does not cost its record, which is read as
// layout 1 when it has that layout); saves return false on failure and callers then skip the version
// save. Other code changes the statics directly, always indexing through SaveStore (a load replaces the
// arrays).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConst.h"

namespace tonepath {

class SaveStore {
 public:
  using Ints = std::vector<std::int32_t>;
  using Bools = std::vector<bool>;

  static constexpr const char* settingsKey = "DataS";
  static constexpr const char* settingsVersionKey = "DataSV";
  static constexpr const char* progressKey = "DataC";
  static constexpr const char* progressVersionKey = "DataCV";
  static constexpr const char* customUsedKey = "DataL";
  static constexpr const char* customUsedVersionKey = "DataLV";
  static constexpr const char* customLevelKeyPrefix = "DataCL";
  static constexpr std::int32_t currentVersion = 1;

  static inline Ints levelStatesBeginner = Ints(GameConst::packSizeBeginner, 0);
  static inline Ints levelStatesEasy = Ints(GameConst::packSizeEasy, 0);
  static inline Ints levelStatesNormal = Ints(GameConst::packSizeNormal, 0);
  static inline Ints levelStatesAdvanced = Ints(GameConst::packSizeAdvanced, 0);
  static inline Ints levelStatesExpert = Ints(GameConst::packSizeExpert, 0);
  static inline Ints levelStatesMaster = Ints(GameConst::packSizeMaster, 0);
  static inline Ints levelStatesCustom = Ints(GameConst::customLevelSlots, 0);
  static inline Bools customSlotUsed = Bools(GameConst::customLevelSlots, false);
  static inline Ints levelScoresBeginner = Ints(GameConst::packSizeBeginner, 0);
  static inline Ints levelScoresEasy = Ints(GameConst::packSizeEasy, 0);
  static inline Ints levelScoresNormal = Ints(GameConst::packSizeNormal, 0);
  static inline Ints levelScoresAdvanced = Ints(GameConst::packSizeAdvanced, 0);
  static inline Ints levelScoresExpert = Ints(GameConst::packSizeExpert, 0);
  static inline Ints levelScoresMaster = Ints(GameConst::packSizeMaster, 0);
  static inline Ints levelScoresCustom = Ints(GameConst::customLevelSlots, 0);
  static inline Bools levelUsedHelpBeginner = Bools(GameConst::packSizeBeginner, false);
  static inline Bools levelUsedHelpEasy = Bools(GameConst::packSizeEasy, false);
  static inline Bools levelUsedHelpNormal = Bools(GameConst::packSizeNormal, false);
  static inline Bools levelUsedHelpAdvanced = Bools(GameConst::packSizeAdvanced, false);
  static inline Bools levelUsedHelpExpert = Bools(GameConst::packSizeExpert, false);
  static inline Bools levelUsedHelpMaster = Bools(GameConst::packSizeMaster, false);
  static inline Bools levelUsedHelpCustom = Bools(GameConst::customLevelSlots, false);
  static inline Ints achievementsCounts = Ints(GameConst::achievementSlots, 0);
  static inline Bools achievementsUnlocked = Bools(GameConst::achievementSlots, false);
  static inline std::int32_t finishedGamesCount = 0;
  static inline std::int32_t soundsRun = 0;
  static inline bool soundEnabled = true;
  static inline bool musicEnabled = true;
  static inline float soundVolume = 0.95f;
  static inline float musicVolume = 0.95f;
  static inline std::int32_t settingGameSpeed = 2;
  static inline std::int32_t settingCursorSpeed = 3;
  static inline bool showSocialNames = true;
  static inline bool showSocialAvatars = true;
  static inline bool visualQuality = true;
  static inline bool simpleSounds = true;
  static inline std::int32_t levelGridBG = 0;
  static inline std::int32_t controlMode = 0;
  static inline std::int32_t FPS = 30;
  static inline std::int32_t language = 0;
  static inline std::int32_t levelBGLast = 1;
  static inline std::int32_t levelGridBGLast = 1;
  static inline bool savedDayMode = false;
  static inline std::int32_t gameModeLast = 1;
  static inline bool gpgsAutoLogin = false;
  static inline bool gpgsAutoCloudSave = false;
  static inline bool settingsSaved = false;
  static inline std::int32_t customUsedVersion = 0;
  static inline std::int32_t progressVersion = 0;
  static inline std::int32_t settingsVersion = 0;

  static void LoadSettingsVersion();
  static bool SaveSettingsVersion(bool flush);
  static void LoadProgressVersion();
  static bool SaveProgressVersion(bool flush);
  static void LoadCustomUsedVersion();
  static bool SaveCustomUsedVersion(bool flush);
  static void LoadSettings();
  static bool SaveSettings(bool flush);
  static void LoadProgress();
  static bool SaveProgress(bool flush);
  static void LoadCustomUsed();
  static bool SaveCustomUsed(bool flush);
  // What a starting scene reads from the store, in its order: the version records first, as each record
  // is read in the layout its version names.
  static void LoadAll();
  // Slots outside 0..99 are ignored (and read as empty).
  static void SaveCustomLevel(std::int32_t slot, std::string_view levelText);
  static void DeleteCustomLevel(std::int32_t slot);
  static std::string LoadCustomLevel(std::int32_t slot);
  // The store's explicit save; false when the file could not be written.
  static bool FlushSaves();

  // The stars, best-score and hint-used arrays of a pack's difficulty index (core/Packs.h); nullptr for
  // an index that is no pack.
  static Ints* LevelStates(std::int32_t difficulty);
  static Ints* LevelScores(std::int32_t difficulty);
  static Bools* LevelUsedHelp(std::int32_t difficulty);

  // Every static back to its process-start value (tests).
  static void ResetForTests();
};

}  // namespace tonepath
