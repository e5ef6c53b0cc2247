/*
 * Pins down which folder the data path resolves to as the environment and the override change, and
 * what the shared store does when there is no such folder. Environment changes go through a scope
 * guard, so each test leaves the process as it found it. The second test also moves the current
 * folder and resets the shared store.
 */
#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/PlayerPrefs.h"

namespace {

// Sets a variable for one scope, or removes it when the value is null, and puts the earlier state
// back at the end. Only the name's pointer is kept, so the name must outlive the object, as a
// literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, since setenv may invalidate the text getenv returned. An unset
    // variable leaves old_ empty, which the destructor tells apart from one set to an empty
    // string.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgThenHomeThenTheOverride) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(platform::DataFolder::Path(), "/xdg/data/tonepath");
  }
  {
    // A relative value is passed over, so the path falls back to the one under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(platform::DataFolder::Path(), "/home/player/.local/share/tonepath");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(platform::DataFolder::Path(), "/home/player/.local/share/tonepath");
  platform::DataFolder::SetOverride("/chosen/dir");
  EXPECT_EQ(platform::DataFolder::Path(), "/chosen/dir");
  platform::DataFolder::SetOverride({});
  EXPECT_EQ(platform::DataFolder::Path(), "/home/player/.local/share/tonepath");
}

TEST(DataFolder, WithoutAHomeNothingIsSavedAndTheRunSaysSo) {
  const std::filesystem::path scratch =
      std::filesystem::path(::testing::TempDir()) / ("tonepath_nohome_" + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch / "gone");
  const std::filesystem::path started = std::filesystem::current_path();
  ScopedEnv home("HOME", nullptr);
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);

  // Not in the current folder either (which may be anywhere, or gone: the second round).
  for (const char* where : {"", "gone"}) {
    std::filesystem::current_path(scratch / where);
    // The second round stands in a folder that is then deleted, so the process has no valid
    // current folder.
    if (*where) std::filesystem::remove(scratch / where);
    platform::PlayerPrefs::ResetShared();
    ::testing::internal::CaptureStderr();
    bool saved = true;
    EXPECT_NO_THROW({
      platform::PlayerPrefs::Shared().SetString("DataC", "progress");
      saved = platform::PlayerPrefs::SaveShared();
    });
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved) << where;
    EXPECT_NE(said.find("HOME"), std::string::npos) << where << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << where << ": " << said;
    std::filesystem::current_path(started);
  }
  // "gone" was removed in its own round, so an empty scratch folder shows neither round wrote
  // there.
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  platform::PlayerPrefs::ResetShared();
  std::filesystem::remove_all(scratch);
}

}  // namespace
