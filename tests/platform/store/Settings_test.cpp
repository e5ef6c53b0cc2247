/*
 * Writes a settings.json into a temporary data folder, points DataFolder at it and checks which
 * source Settings::Get answers from. A value given to Set hides the file's value for the same key,
 * survives Reload and goes away only with ClearSet.
 */
#include "platform/store/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/DataFolder.h"

namespace platform {
namespace {

TEST(Settings, AValueSetWinsOverTheFilesAndOutlivesAReload) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("tonepath_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.json") << R"({"ads.init":"never","ads.delay_s":"2"})";
  DataFolder::SetOverride(folder);
  Settings::Reload();
  EXPECT_EQ(Settings::Get("ads.init"), "never");

  Settings::Set("ads.init", "done");
  Settings::Set("only.here", "");
  EXPECT_EQ(Settings::Get("ads.init"), "done");
  EXPECT_EQ(Settings::Get("only.here"), "") << "an empty value is a value";
  Settings::Reload();
  EXPECT_EQ(Settings::Get("ads.init"), "done");
  EXPECT_EQ(Settings::Get("ads.delay_s"), "2") << "the files still give what was not set";

  Settings::ClearSet();
  EXPECT_EQ(Settings::Get("ads.init"), "never");
  // No file holds this key, so nothing is left to fall back on.
  EXPECT_EQ(Settings::Get("only.here"), std::nullopt);
  // Dropped before the last reload, so later tests don't keep values from the folder deleted
  // below.
  DataFolder::SetOverride({});
  Settings::Reload();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
