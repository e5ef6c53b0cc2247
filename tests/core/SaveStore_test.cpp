#include "core/SaveStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/RecordFields.h"
#include "core/SaveCipher.h"
#include "core/SaveManSettingsV1.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/json/JsonNode.h"

namespace tonepath {
namespace {

using platform::PlayerPrefs;

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    platform::DataFolder::SetOverride(folder_);
    platform::Settings::Reload();
    SaveCipher::UsePassPhraseTable({});
    StartProcess();
  }
  void TearDown() override {
    PlayerPrefs::ResetShared();
    SaveStore::ResetForTests();
    platform::DataFolder::SetOverride({});
    platform::Settings::Reload();
    std::filesystem::remove_all(folder_);
  }

  // A new run of the game: statics at their process-start values, the store read from disk.
  static void StartProcess() {
    PlayerPrefs::ResetShared();
    SaveStore::ResetForTests();
  }

  static void SaveAllAndQuit() {
    if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
    if (SaveStore::SaveCustomUsed(false)) SaveStore::SaveCustomUsedVersion(false);
    if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
    ASSERT_TRUE(SaveStore::FlushSaves());
  }

  static std::string Stored(const char* key) { return PlayerPrefs::Shared().GetString(key); }
  static std::string StoredText(const char* key) { return SaveCipher::DecryptFromBase64(Stored(key)); }
  static void Store(const char* key, const std::string& text) {
    PlayerPrefs::Shared().SetString(key, SaveCipher::EncryptToBase64(text));
  }

  std::filesystem::path folder_;
};

// The settings statics as one record text.
std::string SettingsStatics() {
  SaveManSettingsV1 s;
  ForEachSetting(s, [](const auto& row) { row.field = row.stored; });
  return record::ToJson(s);
}

// Read as the process starts, before any test has changed a static.
const std::string settingsAtProcessStart = SettingsStatics();

TEST_F(SaveStoreTest, TestsStartFromTheSettingsTheProcessStartsWith) {
  SaveStore::FPS = 60;
  SaveStore::language = 2;
  SaveStore::ResetForTests();
  EXPECT_EQ(SettingsStatics(), settingsAtProcessStart);
}

constexpr const char* kStartSettings =
    "{\"soundEnabled\":true,\"musicEnabled\":true,\"soundVolume\":0.95,\"musicVolume\":0.95,"
    "\"showSocialNames\":true,\"showSocialAvatars\":true,\"settingGameSpeed\":2,\"settingCursorSpeed\":3,"
    "\"HUDMode\":0,\"controlMode\":0,\"FPS\":30,\"visualQuality\":true,\"simpleSounds\":true,\"language\":0,"
    "\"levelBGLast\":1,\"levelGridBGLast\":1,\"gameColorDayModeLast\":false,\"gameModeLast\":1,"
    "\"gpgsAutoLogin\":false,\"gpgsAutoCloudSave\":false,\"settingsSaved\":true}";

TEST_F(SaveStoreTest, FirstRunWritesEveryRecordFromTheStartValues) {
  SaveStore::LoadAll();
  EXPECT_EQ(StoredText("DataSV"), "{\"saveSettingsVer\":1}");
  EXPECT_EQ(StoredText("DataCV"), "{\"SCV\":1}");
  EXPECT_EQ(StoredText("DataLV"), "{\"SLV\":1}");
  EXPECT_EQ(StoredText("DataS"), kStartSettings);
  const auto progress = platform::JsonNode::Parse(StoredText("DataC"));
  ASSERT_TRUE(progress.has_value());
  const std::vector<std::string> progressKeys = {
      "levelsBeginnerStates",   "levelsEasyStates",       "levelsNormalStates",     "levelsAdvancedStates",
      "levelsExpertStates",     "levelsMasterStates",     "levelsCustomStates",     "levelsBeginnerScores",
      "levelsEasyScores",       "levelsNormalScores",     "levelsAdvancedScores",   "levelsExpertScores",
      "levelsMasterScores",     "levelsCustomScores",     "levelsBeginnerUsedHelp", "levelsEasyUsedHelp",
      "levelsNormalUsedHelp",   "levelsAdvancedUsedHelp", "levelsExpertUsedHelp",   "levelsMasterUsedHelp",
      "levelsCustomUsedHelp",   "achievementsCounts",     "achievementsUnlocked",   "soundsPlay",
      "soundsRun"};
  EXPECT_EQ(progress->Keys(), progressKeys);
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(progress->Items()[i].Count(), 100) << progressKeys[i];
  EXPECT_EQ((*progress)["achievementsCounts"].Count(), 24);
  EXPECT_EQ((*progress)["achievementsUnlocked"][23].ToCompact(), "false");
  EXPECT_EQ((*progress)["levelsCustomUsedHelp"][0].ToCompact(), "false");
  EXPECT_EQ(StoredText("DataL").rfind("{\"levelsCustomUsed\":[false,", 0), 0u);
  // The version statics change only when a version is loaded again.
  EXPECT_EQ(SaveStore::settingsVersion, 0);
  EXPECT_EQ(SaveStore::progressVersion, 0);
  EXPECT_EQ(SaveStore::customUsedVersion, 0);
  EXPECT_TRUE(SaveStore::soundEnabled);
  EXPECT_TRUE(SaveStore::simpleSounds);
  EXPECT_FALSE(SaveStore::savedDayMode);
  EXPECT_EQ(SaveStore::soundVolume, 0.95f);
}

TEST_F(SaveStoreTest, SecondRunReadsTheRecordsBack) {
  SaveStore::LoadAll();
  SaveStore::levelStatesCustom[4] = 3;
  SaveStore::levelScoresMaster[99] = 17;
  SaveStore::levelUsedHelpEasy[0] = true;
  SaveStore::achievementsCounts[23] = 5;
  SaveStore::finishedGamesCount = 12;
  SaveStore::soundVolume = 0.35f;
  SaveStore::savedDayMode = true;
  SaveStore::levelGridBG = 1;
  SaveStore::language = 4;
  SaveStore::customSlotUsed[7] = true;
  SaveAllAndQuit();

  StartProcess();
  SaveStore::LoadAll();
  EXPECT_EQ(SaveStore::settingsVersion, 1);
  EXPECT_EQ(SaveStore::progressVersion, 1);
  EXPECT_EQ(SaveStore::customUsedVersion, 1);
  EXPECT_EQ(SaveStore::levelStatesCustom[4], 3);
  EXPECT_EQ(SaveStore::levelScoresMaster[99], 17);
  EXPECT_TRUE(SaveStore::levelUsedHelpEasy[0]);
  EXPECT_EQ(SaveStore::achievementsCounts[23], 5);
  EXPECT_EQ(SaveStore::finishedGamesCount, 12);
  EXPECT_EQ(SaveStore::soundVolume, 0.35f);
  EXPECT_TRUE(SaveStore::savedDayMode);
  EXPECT_EQ(SaveStore::levelGridBG, 1);
  EXPECT_EQ(SaveStore::language, 0);  // written, never read back
  EXPECT_TRUE(SaveStore::settingsSaved);
  EXPECT_TRUE(SaveStore::customSlotUsed[7]);
  EXPECT_NE(StoredText("DataS").find("\"soundVolume\":0.35,"), std::string::npos);
}

TEST_F(SaveStoreTest, RecordsThatFailToReadAreReplacedByTheValuesInMemory) {
  SaveStore::LoadAll();
  SaveAllAndQuit();
  StartProcess();
  SaveStore::LoadCustomUsedVersion();
  SaveStore::LoadProgressVersion();
  SaveStore::LoadSettingsVersion();

  const struct {
    const char* key;
    std::string stored;
    const char* rewrittenFromMemory;
  } damaged[] = {
      {"DataS", "not base64!", "\"soundVolume\":0.5,"},
      {"DataS", SaveCipher::EncryptToBase64("[1,2]"), "\"soundVolume\":0.5,"},  // decrypts, but is not the record
      {"DataC", "AAAA", "\"levelsNormalStates\":[0,0,0,2,"},                   // too short to hold iv and salt
      {"DataL", SaveCipher::EncryptToBase64("{\"levelsCustomUsed\":"), "false,true,"},
  };
  for (const auto& d : damaged) {
    PlayerPrefs::Shared().SetString(d.key, d.stored);
    SaveStore::soundVolume = 0.5f;
    SaveStore::levelStatesNormal[3] = 2;
    SaveStore::customSlotUsed[9] = true;
    SaveStore::LoadCustomUsed();
    SaveStore::LoadProgress();
    SaveStore::LoadSettings();
    EXPECT_EQ(SaveStore::soundVolume, 0.5f) << d.key;
    EXPECT_NE(StoredText(d.key).find(d.rewrittenFromMemory), std::string::npos) << d.key;
  }
  // Each unreadable value is kept aside once, a second one under the next number.
  EXPECT_EQ(Stored("DataS.unread"), damaged[0].stored);
  EXPECT_EQ(Stored("DataS.unread.1"), damaged[1].stored);
  EXPECT_FALSE(PlayerPrefs::Shared().HasKey("DataS.unread.2"));
  EXPECT_EQ(Stored("DataL.unread"), damaged[3].stored);
}

TEST_F(SaveStoreTest, VersionTwoSettingsUseTheTwentyFieldLayout) {
  Store("DataSV", "{\"saveSettingsVer\":2}");
  Store("DataS",
        "{\"soundEnabled\":false,\"musicEnabled\":true,\"soundVolume\":0.25,\"musicVolume\":0.5,"
        "\"showSocialNames\":true,\"showSocialAvatars\":true,\"settingGameSpeed\":2,\"settingCursorSpeed\":3,"
        "\"HUDMode\":1,\"controlMode\":0,\"FPS\":45,\"visualQuality\":true,\"simpleSounds\":false,"
        "\"levelBGLast\":1,\"levelGridBGLast\":1,\"gameColorDayModeLast\":true,\"gameModeLast\":1,"
        "\"gpgsAutoLogin\":false,\"gpgsAutoCloudSave\":false,\"settingsSaved\":true}");
  SaveStore::LoadSettingsVersion();
  EXPECT_EQ(SaveStore::settingsVersion, 2);
  SaveStore::LoadSettings();
  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_EQ(SaveStore::soundVolume, 0.25f);
  EXPECT_EQ(SaveStore::FPS, 45);
  EXPECT_EQ(SaveStore::levelGridBG, 1);
  EXPECT_FALSE(SaveStore::simpleSounds);
  EXPECT_TRUE(SaveStore::savedDayMode);
  // A version other than 1 is written again at every version save.
  SaveStore::SaveSettingsVersion(false);
  EXPECT_EQ(StoredText("DataSV"), "{\"saveSettingsVer\":1}");
}

TEST_F(SaveStoreTest, UnknownLayoutsFallBackToDefaultsAndStoreNothing) {
  Store("DataSV", "{\"saveSettingsVer\":7}");
  Store("DataCV", "{\"SCV\":7}");
  Store("DataLV", "{\"SLV\":7}");
  Store("DataS", "{\"soundEnabled\":false}");
  Store("DataL", "{\"levelsCustomUsed\":[true]}");
  Store("DataC", "{\"levelsBeginnerStates\":[3]}");
  const std::string settingsBefore = Stored("DataS");
  const std::string progressBefore = Stored("DataC");
  const std::string usedBefore = Stored("DataL");
  SaveStore::LoadCustomUsedVersion();
  SaveStore::LoadProgressVersion();
  SaveStore::LoadSettingsVersion();
  SaveStore::levelStatesBeginner[0] = 2;
  SaveStore::finishedGamesCount = 4;
  SaveStore::soundEnabled = false;
  SaveStore::customSlotUsed[0] = true;
  SaveStore::LoadCustomUsed();
  SaveStore::LoadProgress();
  SaveStore::LoadSettings();
  EXPECT_FALSE(SaveStore::customSlotUsed[0]);
  EXPECT_EQ(Stored("DataL"), usedBefore);
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], 0);
  EXPECT_EQ(SaveStore::finishedGamesCount, 0);
  EXPECT_TRUE(SaveStore::soundEnabled);
  EXPECT_EQ(SaveStore::FPS, 60);
  EXPECT_EQ(Stored("DataS"), settingsBefore);
  EXPECT_EQ(Stored("DataC"), progressBefore);
  // The next save replaces them with the version 1 layout; the records as found are kept aside.
  EXPECT_EQ(Stored("DataS.unread"), settingsBefore);
  EXPECT_EQ(Stored("DataC.unread"), progressBefore);
  EXPECT_EQ(Stored("DataL.unread"), usedBefore);
}

TEST_F(SaveStoreTest, UnreadableRecordsAreKeptAsideBeforeTheyAreReplaced) {
  SaveStore::LoadAll();
  SaveStore::levelStatesEasy[5] = 3;
  SaveStore::soundVolume = 0.4f;
  SaveAllAndQuit();
  const std::string progress = Stored("DataC");
  const std::string settings = Stored("DataS");

  // A damaged version record beside a progress record that is not of the layout written here (a member
  // missing): the progress is read as an unknown layout (zeros), and both the version record and the
  // progress record are kept as they were found.
  StartProcess();
  PlayerPrefs::Shared().SetString("DataCV", "bm90IGEgcmVjb3Jk");
  Store("DataC", "{\"levelsEasyStates\":[0,0,0,0,0,3]}");
  const std::string partial = Stored("DataC");
  SaveStore::LoadAll();
  EXPECT_EQ(SaveStore::levelStatesEasy[5], 0);
  EXPECT_EQ(Stored("DataCV.unread"), "bm90IGEgcmVjb3Jk");
  EXPECT_EQ(Stored("DataC.unread"), partial);
  EXPECT_EQ(StoredText("DataCV"), "{\"SCV\":1}");
  // Loading again (the editor's start) reads the version written meanwhile, and keeps no second copy.
  SaveStore::LoadAll();
  EXPECT_EQ(SaveStore::levelStatesEasy[5], 3);
  EXPECT_FALSE(PlayerPrefs::Shared().HasKey("DataC.unread.1"));

  // Records written under another pass phrase setting: replaced by the values in memory, kept aside,
  // and still readable with the phrase they were written under.
  StartProcess();
  SaveCipher::UsePassPhraseTable("Other-8c");
  SaveStore::LoadAll();
  EXPECT_EQ(SaveStore::soundVolume, 0.95f);
  EXPECT_EQ(Stored("DataS.unread"), settings);
  EXPECT_EQ(Stored("DataC.unread"), progress);  // the store on disk: the first run's copy was never flushed
  SaveCipher::UsePassPhraseTable({});
  EXPECT_NE(StoredText("DataS.unread").find("\"soundVolume\":0.4,"), std::string::npos);
  for (const char* key : {"DataS", "DataC", "DataL", "DataSV", "DataCV", "DataLV"}) {
    EXPECT_TRUE(PlayerPrefs::Shared().HasKey(std::string(key) + ".unread")) << key;
  }
}

// The cipher has no integrity check: a byte of the iv flipped on disk changes the same byte of the first
// block of text, here the first member's name. Such a record decrypts, yet does not hold its layout.
TEST_F(SaveStoreTest, ARecordThatDecryptsWithAMemberRenamedIsKeptBeforeItsDefaultsAreSaved) {
  const struct {
    const char* key;
    const char* renamed;  // the first member's name after the flip
    bool (*lost)();       // the renamed member reads as its default
    bool (*kept)();       // the other members are read
  } records[] = {
      {"DataC", "\"LevelsBeginnerStates\"", [] { return SaveStore::levelStatesBeginner[3] == 0; },
       [] { return SaveStore::levelStatesEasy[1] == 3; }},
      {"DataS", "\"SoundEnabled\"", [] { return !SaveStore::soundEnabled; },  // stored true, the record's default
       [] { return SaveStore::soundVolume == 0.4f; }},
      {"DataL", "\"LevelsCustomUsed\"", [] { return !SaveStore::customSlotUsed[7]; }, [] { return true; }},
  };
  for (const auto& r : records) {
    StartProcess();
    SaveStore::LoadAll();
    SaveStore::levelStatesBeginner[3] = 2;
    SaveStore::levelStatesEasy[1] = 3;
    SaveStore::soundEnabled = true;
    SaveStore::soundVolume = 0.4f;
    SaveStore::customSlotUsed[7] = true;
    SaveAllAndQuit();

    StartProcess();
    auto bytes = platform::Crypto::Base64Decode(Stored(r.key));
    ASSERT_TRUE(bytes.has_value());
    (*bytes)[2] ^= 0x20;  // 'l' or 's' of the first name to its capital
    const std::string flipped = platform::Crypto::Base64Encode(*bytes);
    PlayerPrefs::Shared().SetString(r.key, flipped);
    ASSERT_NE(StoredText(r.key).find(r.renamed), std::string::npos) << r.key;

    ::testing::internal::CaptureStderr();
    SaveStore::LoadAll();
    SaveStore::LoadAll();  // the editor's start loads again
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string aside = std::string(r.key) + PlayerPrefs::unreadSuffix;
    EXPECT_EQ(Stored(aside.c_str()), flipped) << r.key;
    EXPECT_FALSE(PlayerPrefs::Shared().HasKey(aside + ".1")) << r.key;
    const std::string line = "kept as it was under \"" + aside + "\"";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "said twice: " << said;
    EXPECT_TRUE(r.lost()) << r.key;
    EXPECT_TRUE(r.kept()) << r.key;
    EXPECT_EQ(Stored(r.key), flipped) << "a load writes nothing";

    // A save writes the record again in its layout, and the string as found stays where it was kept.
    SaveAllAndQuit();
    StartProcess();
    EXPECT_EQ(Stored(aside.c_str()), flipped) << r.key;
    EXPECT_EQ(StoredText(r.key).find(r.renamed), std::string::npos) << r.key;
    ::testing::internal::CaptureStderr();
    SaveStore::LoadAll();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << r.key;
    EXPECT_TRUE(r.kept()) << r.key;
  }
}

// A version record that cannot be taken (damaged, empty, or of a version never written here) beside a
// sound record: the record is read all the same, and the next save of it in that run keeps what it held.
TEST_F(SaveStoreTest, AVersionRecordThatCannotBeTakenCostsItsSoundRecordNothing) {
  const struct {
    const char* key;
    const char* versionKey;
    const char* versionField;
    void (*mark)();
    void (*saveInTheRun)();
    bool (*kept)();  // the mark and the run's change, read back
  } records[] = {
      {"DataC", "DataCV", "SCV", [] { SaveStore::levelStatesEasy[5] = 3; },
       [] {  // a win, saved as the finish saves it
         SaveStore::levelStatesEasy[6] = 2;
         if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
       },
       [] { return SaveStore::levelStatesEasy[5] == 3 && SaveStore::levelStatesEasy[6] == 2; }},
      {"DataS", "DataSV", "saveSettingsVer", [] { SaveStore::soundVolume = 0.4f; },
       [] {  // a settings change, saved as the settings menu saves it when left
         SaveStore::levelGridBG = 1;
         if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
       },
       [] { return SaveStore::soundVolume == 0.4f && SaveStore::levelGridBG == 1; }},
      {"DataL", "DataLV", "SLV", [] { SaveStore::customSlotUsed[7] = true; },
       [] { SaveStore::SaveCustomLevel(8, "{}"); },
       [] { return SaveStore::customSlotUsed[7] && SaveStore::customSlotUsed[8]; }},
  };
  const char* const damaged = "bm90IGEgcmVjb3Jk";
  for (const auto& r : records) {
    const auto versionText = [&r](int version) {
      return "{\"" + std::string(r.versionField) + "\":" + std::to_string(version) + "}";
    };
    const struct {
      const char* name;
      std::string versionRecord;
    } versions[] = {{"damaged", damaged}, {"empty", ""}, {"of another version", SaveCipher::EncryptToBase64(versionText(7))}};
    for (const auto& v : versions) {
      SCOPED_TRACE(std::string(r.key) + ", version record " + v.name);
      StartProcess();
      PlayerPrefs::Shared().DeleteAll();
      SaveStore::LoadAll();
      r.mark();
      SaveAllAndQuit();

      StartProcess();
      PlayerPrefs::Shared().SetString(r.versionKey, v.versionRecord);
      SaveStore::LoadAll();
      r.saveInTheRun();
      ASSERT_TRUE(SaveStore::FlushSaves());

      StartProcess();
      SaveStore::LoadAll();
      EXPECT_TRUE(r.kept());
      EXPECT_EQ(StoredText(r.versionKey), versionText(1));
      // Only the value that could not be read is kept aside; the record itself was sound.
      EXPECT_EQ(PlayerPrefs::Shared().HasKey(std::string(r.versionKey) + ".unread"), v.versionRecord == damaged);
      for (const char* key : {"DataS", "DataC", "DataL"}) {
        EXPECT_FALSE(PlayerPrefs::Shared().HasKey(std::string(key) + ".unread")) << key;
      }
    }
  }
}

TEST_F(SaveStoreTest, VersionSavesWriteOnlyWhileTheVersionIsNotOne) {
  PlayerPrefs::Shared().DeleteKey("DataCV");
  SaveStore::progressVersion = 0;
  EXPECT_TRUE(SaveStore::SaveProgressVersion(false));
  EXPECT_TRUE(PlayerPrefs::Shared().HasKey("DataCV"));
  PlayerPrefs::Shared().DeleteKey("DataCV");
  SaveStore::progressVersion = 1;
  EXPECT_TRUE(SaveStore::SaveProgressVersion(false));
  EXPECT_FALSE(PlayerPrefs::Shared().HasKey("DataCV"));
}

TEST_F(SaveStoreTest, ShortOrLongStoredArraysKeepTheLengthsTheGameIndexes) {
  Store("DataCV", "{\"SCV\":1}");
  SaveStore::LoadProgressVersion();
  Store("DataC", "{\"levelsBeginnerStates\":[3,2],\"levelsMasterScores\":[" + [] {
    std::string many;
    for (int i = 0; i < 300; ++i) many += (i ? ",7" : "7");
    return many;
  }() + "],\"achievementsUnlocked\":\"oops\",\"soundsPlay\":\"many\"}");
  SaveStore::LoadProgress();
  EXPECT_EQ(SaveStore::levelStatesBeginner.size(), 100u);
  EXPECT_EQ(SaveStore::levelStatesBeginner[0], 3);
  EXPECT_EQ(SaveStore::levelStatesBeginner[99], 0);
  EXPECT_EQ(SaveStore::levelScoresMaster.size(), 100u);
  EXPECT_EQ(SaveStore::levelScoresMaster[99], 7);
  EXPECT_EQ(SaveStore::achievementsUnlocked.size(), 24u);
  EXPECT_EQ(SaveStore::levelUsedHelpCustom.size(), 100u);  // missing member: the record's default
  EXPECT_EQ(SaveStore::finishedGamesCount, 0);
}

TEST_F(SaveStoreTest, CustomSlotsSaveDeleteAndOverwrite) {
  SaveStore::LoadAll();
  const std::string first = "{\"r\":5,\"c\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}],\"d\":[{\"b\":1}]}";
  const std::string second = "{\"r\":6,\"c\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":0,\"y\":1}]}],\"d\":[{\"b\":2}]}";
  SaveStore::SaveCustomLevel(4, first);
  EXPECT_TRUE(SaveStore::customSlotUsed[4]);
  EXPECT_EQ(SaveStore::LoadCustomLevel(4), first);
  EXPECT_EQ(Stored("DataCL4"), first);  // custom level texts are not encrypted

  // The slot flag is saved and flushed at once: a new run sees it.
  StartProcess();
  SaveStore::LoadAll();
  EXPECT_TRUE(SaveStore::customSlotUsed[4]);

  SaveStore::DeleteCustomLevel(4);
  EXPECT_FALSE(SaveStore::customSlotUsed[4]);
  EXPECT_EQ(SaveStore::LoadCustomLevel(4), first);  // the text stays stored

  SaveStore::SaveCustomLevel(4, second);
  EXPECT_TRUE(SaveStore::customSlotUsed[4]);
  EXPECT_EQ(SaveStore::LoadCustomLevel(4), second);

  EXPECT_EQ(SaveStore::LoadCustomLevel(5), "");
  SaveStore::SaveCustomLevel(100, first);
  SaveStore::SaveCustomLevel(-1, first);
  SaveStore::DeleteCustomLevel(100);
  EXPECT_EQ(SaveStore::LoadCustomLevel(100), "");
  EXPECT_FALSE(PlayerPrefs::Shared().HasKey("DataCL100"));
}

TEST_F(SaveStoreTest, CustomStarsSurviveARestart) {
  SaveStore::LoadAll();
  SaveStore::levelStatesCustom[0] = 2;
  ASSERT_TRUE(SaveStore::SaveProgress(false));
  SaveStore::SaveProgressVersion(false);
  SaveStore::FlushSaves();
  StartProcess();
  SaveStore::LoadAll();
  EXPECT_EQ(SaveStore::levelStatesCustom[0], 2);
}

TEST_F(SaveStoreTest, SavesReportFailureWhenTheCipherCannotRun) {
  SaveCipher::UsePassPhraseTable("bad");
  EXPECT_FALSE(SaveStore::SaveSettings(false));
  EXPECT_FALSE(SaveStore::SaveProgress(false));
  EXPECT_FALSE(SaveStore::SaveCustomUsedVersion(false));
  EXPECT_FALSE(PlayerPrefs::Shared().HasKey("DataS"));
  SaveCipher::UsePassPhraseTable({});
}

// tests/data/saves/prefs.json was written by an earlier build with a value off its start in every settings
// field and in every progress array. Loading it must give those values, and saving again must write the
// same record texts.
TEST_F(SaveStoreTest, AStoreWrittenByAnEarlierBuildLoadsAndSavesTheSame) {
  std::filesystem::create_directories(folder_);
  std::filesystem::copy_file(std::filesystem::path(TONEPATH_TEST_DATA) / "saves" / "prefs.json", folder_ / "prefs.json");
  StartProcess();
  const std::string settings = StoredText("DataS"), progress = StoredText("DataC"), used = StoredText("DataL");
  SaveStore::LoadAll();

  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_FALSE(SaveStore::musicEnabled);
  EXPECT_EQ(SaveStore::soundVolume, 0.35f);
  EXPECT_EQ(SaveStore::musicVolume, 0.6f);
  EXPECT_EQ(SaveStore::settingGameSpeed, 4);
  EXPECT_EQ(SaveStore::settingCursorSpeed, 5);
  EXPECT_FALSE(SaveStore::showSocialNames);
  EXPECT_FALSE(SaveStore::showSocialAvatars);
  EXPECT_FALSE(SaveStore::visualQuality);
  EXPECT_FALSE(SaveStore::simpleSounds);
  EXPECT_EQ(SaveStore::levelGridBG, 1);
  EXPECT_EQ(SaveStore::controlMode, 2);
  EXPECT_EQ(SaveStore::FPS, 45);
  EXPECT_EQ(SaveStore::language, 0);  // stored as 3, never read back
  EXPECT_EQ(SaveStore::levelBGLast, 2);
  EXPECT_EQ(SaveStore::levelGridBGLast, 3);
  EXPECT_TRUE(SaveStore::savedDayMode);
  EXPECT_EQ(SaveStore::gameModeLast, 2);
  EXPECT_TRUE(SaveStore::gpgsAutoLogin);
  EXPECT_TRUE(SaveStore::gpgsAutoCloudSave);
  EXPECT_TRUE(SaveStore::settingsSaved);

  // Pack p holds stars p % 3 + 1 at level p and 3 - p % 3 at level 99, a best score 20 + p at level 10 + p
  // and a hint at level 30 + p; nothing else.
  const struct {
    const SaveStore::Ints& states;
    const SaveStore::Ints& scores;
    const SaveStore::Bools& usedHelp;
  } packs[] = {
      {SaveStore::levelStatesBeginner, SaveStore::levelScoresBeginner, SaveStore::levelUsedHelpBeginner},
      {SaveStore::levelStatesEasy, SaveStore::levelScoresEasy, SaveStore::levelUsedHelpEasy},
      {SaveStore::levelStatesNormal, SaveStore::levelScoresNormal, SaveStore::levelUsedHelpNormal},
      {SaveStore::levelStatesAdvanced, SaveStore::levelScoresAdvanced, SaveStore::levelUsedHelpAdvanced},
      {SaveStore::levelStatesExpert, SaveStore::levelScoresExpert, SaveStore::levelUsedHelpExpert},
      {SaveStore::levelStatesMaster, SaveStore::levelScoresMaster, SaveStore::levelUsedHelpMaster},
      {SaveStore::levelStatesCustom, SaveStore::levelScoresCustom, SaveStore::levelUsedHelpCustom},
  };
  for (int p = 0; p < 7; ++p) {
    const auto& pack = packs[p];
    ASSERT_EQ(pack.states.size(), 100u) << p;
    for (int i = 0; i < 100; ++i) {
      const auto at = static_cast<std::size_t>(i);
      EXPECT_EQ(pack.states[at], i == p ? p % 3 + 1 : i == 99 ? 3 - p % 3 : 0) << p << " " << i;
      EXPECT_EQ(pack.scores[at], i == 10 + p ? 20 + p : 0) << p << " " << i;
      EXPECT_EQ(pack.usedHelp[at], i == 30 + p) << p << " " << i;
    }
  }
  EXPECT_EQ(SaveStore::achievementsCounts[23], 5);
  EXPECT_TRUE(SaveStore::achievementsUnlocked[2]);
  EXPECT_EQ(SaveStore::finishedGamesCount, 12);
  EXPECT_EQ(SaveStore::soundsRun, 7);
  for (int slot = 0; slot < 100; ++slot) {
    EXPECT_EQ(SaveStore::customSlotUsed[static_cast<std::size_t>(slot)], slot == 3 || slot == 99) << slot;
  }
  EXPECT_EQ(SaveStore::LoadCustomLevel(3).rfind("{\"r\":5,", 0), 0u);

  SaveStore::language = 3;  // the one field a load does not take back
  SaveAllAndQuit();
  EXPECT_EQ(StoredText("DataS"), settings);
  EXPECT_EQ(StoredText("DataC"), progress);
  EXPECT_EQ(StoredText("DataL"), used);
}

TEST_F(SaveStoreTest, PackArraysByDifficulty) {
  EXPECT_EQ(SaveStore::LevelStates(0), &SaveStore::levelStatesBeginner);
  EXPECT_EQ(SaveStore::LevelScores(5), &SaveStore::levelScoresMaster);
  EXPECT_EQ(SaveStore::LevelUsedHelp(9), &SaveStore::levelUsedHelpCustom);
  EXPECT_EQ(SaveStore::LevelStates(6), nullptr);
  EXPECT_EQ(SaveStore::LevelScores(-1), nullptr);
}

}  // namespace
}  // namespace tonepath
