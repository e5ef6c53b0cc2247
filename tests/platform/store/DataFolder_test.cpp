#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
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

}  // namespace
