#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataFolder.h"

namespace {

using platform::PlayerPrefs;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / PlayerPrefs::fileName;
  }
  void TearDown() override {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReopen) {
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::NoFile);
    prefs.SetString("DataS", "abc+/=");
    prefs.SetString("DataCL7", "{\"r\":5,\"l\":[\"\\u00e9\"]}\r\n");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
  }
  PlayerPrefs prefs(file_);
  EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(prefs.GetString("DataS"), "abc+/=");
  EXPECT_EQ(prefs.GetString("DataCL7"), "{\"r\":5,\"l\":[\"\\u00e9\"]}\r\n");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
  PlayerPrefs first(file_);
  first.SetString("k", "v");
  PlayerPrefs second(file_);
  EXPECT_FALSE(second.HasKey("k"));
}

TEST_F(PlayerPrefsTest, InterruptedSaveKeepsThePreviousContents) {
  {
    PlayerPrefs prefs(file_);
    prefs.SetString("DataC", "old");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string before = ReadFile(file_);

  // A crash mid-save leaves a half-written temporary file beside the store: it is never read.
  WriteFile(folder_ / "prefs.json.tmp", "{\"DataC\":\"ne");
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.GetString("DataC"), "old");
  }

  // A save that cannot finish (here: the temporary file cannot be created) fails and leaves the file.
  std::filesystem::remove(folder_ / "prefs.json.tmp");
  std::filesystem::create_directory(folder_ / "prefs.json.tmp");
  {
    PlayerPrefs prefs(file_);
    prefs.SetString("DataC", "new");
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_EQ(PlayerPrefs(file_).GetString("DataC"), "old");
}

TEST_F(PlayerPrefsTest, DamagedFilesAreSetAsideNeverOverwritten) {
  const char* damaged[] = {"{\"DataC\":\"trunc", "[\"not\",\"an\",\"object\"]", "{\"DataC\":5}", "\x00\x01garbage"};
  int round = 0;
  for (const char* text : damaged) {
    WriteFile(file_, text);
    ::testing::internal::CaptureStderr();
    PlayerPrefs prefs(file_);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedSetAside) << text;
    // One line naming both files for a maintainer, and nothing of what the file held.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file_.string()), std::string::npos) << said;
    EXPECT_NE(said.find(prefs.setAsidePath().string()), std::string::npos) << said;
    EXPECT_EQ(said.find("DataC"), std::string::npos) << said;
    EXPECT_EQ(said.find("garbage"), std::string::npos) << said;
    EXPECT_FALSE(prefs.HasKey("DataC"));
    ASSERT_FALSE(prefs.setAsidePath().empty());
    EXPECT_EQ(ReadFile(prefs.setAsidePath()), text);
    // Each damaged file gets its own name, so an earlier one is not replaced.
    const std::string expected = round == 0 ? "prefs.json.damaged" : "prefs.json.damaged." + std::to_string(round);
    EXPECT_EQ(prefs.setAsidePath().filename(), expected);
    prefs.SetString("fresh", "1");
    EXPECT_TRUE(prefs.Save());
    ++round;
  }
}

TEST_F(PlayerPrefsTest, DamagedFileThatCannotBeSetAsideIsNotOverwritten) {
  // A store whose name leaves no room for the set-aside suffix: no one, root included, can rename it.
  const std::filesystem::path longName = folder_ / std::string(250, 'p');
  WriteFile(longName, "{broken");
  {
    ::testing::internal::CaptureStderr();
    PlayerPrefs prefs(longName);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedKept);
    EXPECT_NE(said.find(longName.string()), std::string::npos) << said;
    EXPECT_EQ(said.find("broken"), std::string::npos) << said;
    prefs.SetString("DataS", "fresh");
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadFile(longName), "{broken");

  // A folder the player may not write to. Root writes anywhere, so only other users see this one.
  if (::geteuid() == 0) return;
  WriteFile(file_, "{broken");
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedKept);
    EXPECT_FALSE(prefs.Save());
  }
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFile(file_), "{broken");
}

TEST_F(PlayerPrefsTest, SharedStoreLivesInTheDataFolder) {
  platform::DataFolder::SetOverride(folder_ / "nested");
  PlayerPrefs::ResetShared();
  PlayerPrefs::Shared().SetString("musicOn", "1");
  EXPECT_TRUE(PlayerPrefs::SaveShared());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "nested" / "prefs.json"));
  PlayerPrefs::ResetShared();
  EXPECT_EQ(PlayerPrefs::Shared().GetString("musicOn"), "1");
  PlayerPrefs::ResetShared();
  platform::DataFolder::SetOverride({});
}

TEST_F(PlayerPrefsTest, AnOrderlyQuitSavesTheSharedStore) {
  platform::Application::SetPersistentDataPath((folder_ / "app").string());
  PlayerPrefs::ResetShared();
  {
    platform::Engine engine;
    engine.Step(1.0f / 30.0f);
    PlayerPrefs::Shared().SetString("DataS", "stored during the run");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "app" / "prefs.json"));
    engine.Shutdown();
  }
  EXPECT_EQ(PlayerPrefs(folder_ / "app" / "prefs.json").GetString("DataS"), "stored during the run");
  PlayerPrefs::ResetShared();
  platform::Application::SetPersistentDataPath({});
}

}  // namespace
