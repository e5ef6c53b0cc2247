#include "core/SaveStore.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Packs.h"
#include "core/RecordFields.h"
#include "core/SMCV.h"
#include "core/SMCV1.h"
#include "core/SMLV.h"
#include "core/SMLV1.h"
#include "core/SaveCipher.h"
#include "core/SaveManSettingsV1.h"
#include "core/SaveManSettingsVer.h"
#include "platform/store/PlayerPrefs.h"

namespace tonepath {

namespace {

platform::PlayerPrefs& Prefs() { return platform::PlayerPrefs::Shared(); }

// Throws when the stored string does not decrypt or the text is not the record.
template <typename Record>
Record DecryptRecord(const std::string& stored) {
  std::optional<Record> record = record::FromJson<Record>(SaveCipher::DecryptFromBase64(stored));
  if (!record) throw std::runtime_error("stored record does not parse");
  return std::move(*record);
}

// A stored value the game does not take (it does not decrypt or parse, or its layout is unknown) is kept
// beside its key (PlayerPrefs::KeepUnread) before a fallback save can replace it: a record damaged on disk
// or written under another pass phrase setting is never lost.
void KeepUnread(const char* key, const std::string& stored) { Prefs().KeepUnread(key, stored); }

// A record read for what it holds. The cipher has no integrity check, so a damaged string may still
// decrypt, with a member renamed: that member then reads as its default, and the string is kept unread
// as it was, so the next save of the record loses nothing.
template <typename Record>
Record ReadRecord(const char* key, const std::string& stored) {
  const std::string text = SaveCipher::DecryptFromBase64(stored);
  std::optional<Record> record = record::FromJson<Record>(text);
  if (!record) throw std::runtime_error("stored record does not parse");
  if (!record::HasLayout<Record>(text)) KeepUnread(key, stored);
  return std::move(*record);
}

template <typename Record>
bool StoreRecord(const char* key, const Record& record, bool flush) {
  try {
    Prefs().SetString(key, SaveCipher::EncryptToBase64(record::ToJson(record)));
  } catch (const std::exception&) {
    return false;
  }
  return !flush || Prefs().Save();
}

// Whether the record stored under key decrypts and holds the layout this system writes.
template <typename Record>
bool StoredInLayoutOne(const char* key) {
  const std::string stored = Prefs().GetString(key);
  if (stored.empty()) return false;
  try {
    return record::HasLayout<Record>(SaveCipher::DecryptFromBase64(stored));
  } catch (const std::exception&) {
    return false;
  }
}

// The version load shared by the three version records. A version that is missing, unreadable (kept
// aside) or not one this system reads is written again, holding 1. A version record says nothing but
// that its record has layout 1, the only one this system writes: so when its record decrypts and has
// that layout, the version reads 1 as a sound version record would have said, and the record is read
// back instead of being taken for an unknown layout and replaced at its next save. Otherwise the
// static keeps its value (a version that was read, or the one it had), and the record load falls back.
template <typename VersionRecord, typename Record, typename Field>
void LoadVersion(const char* key, const char* recordKey, std::int32_t& version, Field field, bool (*save)(bool),
                 bool (*reads)(std::int32_t)) {
  const std::string stored = Prefs().GetString(key);
  std::optional<std::int32_t> read;
  if (!stored.empty()) {
    try {
      read = DecryptRecord<VersionRecord>(stored).*field;
    } catch (const std::exception&) {
      KeepUnread(key, stored);
    }
  }
  if (read && reads(*read)) {
    version = *read;
    return;
  }
  if (StoredInLayoutOne<Record>(recordKey)) {
    save(false);
    version = SaveStore::currentVersion;
  } else if (read) {
    version = *read;
  } else {
    save(false);
  }
}

bool ReadsLayoutOne(std::int32_t version) { return version == SaveStore::currentVersion; }

bool ReadsSettingsLayout(std::int32_t version) { return version == 1 || version == 2; }

template <typename VersionRecord, typename Field>
bool SaveVersion(const char* key, std::int32_t version, Field field, bool flush) {
  if (version == SaveStore::currentVersion) return true;
  VersionRecord record;
  record.*field = SaveStore::currentVersion;
  return StoreRecord(key, record, flush);
}

template <typename Settings>
void CopySettings(const Settings& s) {
  ForEachSetting(s, [](const auto& row) {
    if (row.readBack) row.stored = row.field;
  });
}

void SetDefaultSettingsForUnknownLayout() {
  SaveManSettingsV1 every;
  ForEachSetting(every, [](const auto& row) { row.stored = row.unknownLayout; });
}

void CopyProgress(SMCV1&& p) {
  for (const Pack& pack : kPacks) {
    *pack.levelStates = std::move(p.*pack.storedStates);
    *pack.levelScores = std::move(p.*pack.storedScores);
    *pack.levelUsedHelp = std::move(p.*pack.storedUsedHelp);
  }
  SaveStore::achievementsCounts = std::move(p.achievementsCounts);
  SaveStore::achievementsUnlocked = std::move(p.achievementsUnlocked);
  SaveStore::finishedGamesCount = p.soundsPlay;
  SaveStore::soundsRun = p.soundsRun;
}

bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < GameConst::customLevelSlots; }

std::string CustomLevelKey(std::int32_t slot) { return SaveStore::customLevelKeyPrefix + std::to_string(slot); }

}  // namespace

void SaveStore::LoadSettingsVersion() {
  LoadVersion<SaveManSettingsVer, SaveManSettingsV1>(settingsVersionKey, settingsKey, settingsVersion,
                                                     &SaveManSettingsVer::saveSettingsVer, &SaveSettingsVersion,
                                                     &ReadsSettingsLayout);
}

bool SaveStore::SaveSettingsVersion(bool flush) {
  return SaveVersion<SaveManSettingsVer>(settingsVersionKey, settingsVersion, &SaveManSettingsVer::saveSettingsVer,
                                         flush);
}

void SaveStore::LoadProgressVersion() {
  LoadVersion<SMCV, SMCV1>(progressVersionKey, progressKey, progressVersion, &SMCV::SCV, &SaveProgressVersion,
                           &ReadsLayoutOne);
}

bool SaveStore::SaveProgressVersion(bool flush) {
  return SaveVersion<SMCV>(progressVersionKey, progressVersion, &SMCV::SCV, flush);
}

void SaveStore::LoadAll() {
  LoadCustomUsedVersion();
  LoadProgressVersion();
  LoadSettingsVersion();
  LoadCustomUsed();
  LoadProgress();
  LoadSettings();
}

void SaveStore::LoadCustomUsedVersion() {
  LoadVersion<SMLV, SMLV1>(customUsedVersionKey, customUsedKey, customUsedVersion, &SMLV::SLV,
                           &SaveCustomUsedVersion, &ReadsLayoutOne);
}

bool SaveStore::SaveCustomUsedVersion(bool flush) {
  return SaveVersion<SMLV>(customUsedVersionKey, customUsedVersion, &SMLV::SLV, flush);
}

void SaveStore::LoadSettings() {
  const std::string stored = Prefs().GetString(settingsKey);
  if (stored.empty()) {
    SaveSettings(false);
    return;
  }
  try {
    if (settingsVersion == 1) {
      CopySettings(ReadRecord<SaveManSettingsV1>(settingsKey, stored));
    } else if (settingsVersion == 2) {
      CopySettings(ReadRecord<SaveManSettingsV2>(settingsKey, stored));
    } else {
      SaveCipher::DecryptFromBase64(stored);
      KeepUnread(settingsKey, stored);
      SetDefaultSettingsForUnknownLayout();
    }
  } catch (const std::exception&) {
    KeepUnread(settingsKey, stored);
    SaveSettings(false);
  }
}

bool SaveStore::SaveSettings(bool flush) {
  SaveManSettingsV1 s;
  ForEachSetting(s, [](const auto& row) { row.field = row.stored; });
  s.settingsSaved = true;
  return StoreRecord(settingsKey, s, flush);
}

void SaveStore::LoadProgress() {
  const std::string stored = Prefs().GetString(progressKey);
  if (stored.empty()) {
    SaveProgress(false);
    return;
  }
  try {
    if (progressVersion == 1) {
      CopyProgress(ReadRecord<SMCV1>(progressKey, stored));
    } else {
      SaveCipher::DecryptFromBase64(stored);
      KeepUnread(progressKey, stored);
      CopyProgress(SMCV1{});  // an unknown layout: start from an empty record, stored nowhere
    }
  } catch (const std::exception&) {
    KeepUnread(progressKey, stored);
    SaveProgress(false);
  }
}

bool SaveStore::SaveProgress(bool flush) {
  SMCV1 p;
  for (const Pack& pack : kPacks) {
    p.*pack.storedStates = *pack.levelStates;
    p.*pack.storedScores = *pack.levelScores;
    p.*pack.storedUsedHelp = *pack.levelUsedHelp;
  }
  p.achievementsCounts = achievementsCounts;
  p.achievementsUnlocked = achievementsUnlocked;
  p.soundsPlay = finishedGamesCount;
  p.soundsRun = soundsRun;
  return StoreRecord(progressKey, p, flush);
}

void SaveStore::LoadCustomUsed() {
  const std::string stored = Prefs().GetString(customUsedKey);
  if (stored.empty()) {
    SaveCustomUsed(false);
    return;
  }
  try {
    if (customUsedVersion == 1) {
      customSlotUsed = ReadRecord<SMLV1>(customUsedKey, stored).levelsCustomUsed;
    } else {
      SaveCipher::DecryptFromBase64(stored);
      KeepUnread(customUsedKey, stored);
      customSlotUsed = SMLV1{}.levelsCustomUsed;
    }
  } catch (const std::exception&) {
    KeepUnread(customUsedKey, stored);
    SaveCustomUsed(false);
  }
}

bool SaveStore::SaveCustomUsed(bool flush) {
  SMLV1 record;
  record.levelsCustomUsed = customSlotUsed;
  return StoreRecord(customUsedKey, record, flush);
}

void SaveStore::SaveCustomLevel(std::int32_t slot, std::string_view levelText) {
  if (!IsSlot(slot)) return;
  Prefs().SetString(CustomLevelKey(slot), std::string(levelText));
  customSlotUsed[static_cast<std::size_t>(slot)] = true;
  SaveCustomUsed(true);
}

void SaveStore::DeleteCustomLevel(std::int32_t slot) {
  if (!IsSlot(slot)) return;
  customSlotUsed[static_cast<std::size_t>(slot)] = false;
  SaveCustomUsed(true);
}

std::string SaveStore::LoadCustomLevel(std::int32_t slot) {
  if (!IsSlot(slot)) return {};
  return Prefs().GetString(CustomLevelKey(slot));
}

bool SaveStore::FlushSaves() { return Prefs().Save(); }

SaveStore::Ints* SaveStore::LevelStates(std::int32_t difficulty) {
  const Pack* pack = FindPack(difficulty);
  return pack != nullptr ? pack->levelStates : nullptr;
}

SaveStore::Ints* SaveStore::LevelScores(std::int32_t difficulty) {
  const Pack* pack = FindPack(difficulty);
  return pack != nullptr ? pack->levelScores : nullptr;
}

SaveStore::Bools* SaveStore::LevelUsedHelp(std::int32_t difficulty) {
  const Pack* pack = FindPack(difficulty);
  return pack != nullptr ? pack->levelUsedHelp : nullptr;
}

void SaveStore::ResetForTests() {
  CopyProgress(SMCV1{});
  customSlotUsed = SMLV1{}.levelsCustomUsed;
  SaveManSettingsV1 every;
  ForEachSetting(every, [](const auto& row) { row.stored = row.start; });
  customUsedVersion = 0;
  progressVersion = 0;
  settingsVersion = 0;
}

}  // namespace tonepath
