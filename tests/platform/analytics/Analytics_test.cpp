/*
 * Checks the analytics log, a file that gains one JSON object per line for each event sent. The
 * fixture points the data folder at a temporary one, and the tests send events, then read the file
 * back with Lines and Parsed. Settings, the data folder override, the environment and the working
 * directory are shared by the whole process, so what a test changes there has to be put back
 * before the next one runs. Sends that must fail are judged by their false result and by what
 * reaches stderr.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, read back line by line.
class AnalyticsTest : public ::testing::Test {
 protected:
  // The test name and process id keep test processes running side by side out of each other's
  // folder, and the first remove_all clears what an earlier run with the same id may have left.
  AnalyticsTest() {
    folder = fs::path(::testing::TempDir()) /
             ("tonepath_analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    DataFolder::SetOverride(folder);
  }
  // The error_code form of remove_all reports failure without throwing, since an exception leaving
  // a destructor would end the program.
  ~AnalyticsTest() override {
    Settings::ClearSet();
    DataFolder::SetOverride({});
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // A file that is missing or can't be opened gives an empty list, so a size check catches it.
  static std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // EXPECT is used because ASSERT can't return from a function with a result; a line that does not
  // parse fails the test and goes on as an empty node.
  static JsonNode Parsed(const std::string& line) {
    const std::optional<JsonNode> node = JsonNode::Parse(line);
    EXPECT_TRUE(node.has_value()) << line;
    return node.value_or(JsonNode{});
  }

  fs::path folder;
};

TEST_F(AnalyticsTest, EachSendIsOneLineOfTimeNameAndParametersInTheirOrder) {
  EXPECT_EQ(Analytics::File(), folder / "analytics.jsonl");
  ASSERT_TRUE(Analytics::CustomEvent(
      "app_quit", {{"app_language", "English"}, {"app_theme", "NightTheme"}, {"app_duration", std::int64_t{75}}}));
  ASSERT_TRUE(AnalyticsStandardEvents::Custom(
      "grid_wins", {{"grid5x5", std::int64_t{0}}, {"grid6x6", std::int64_t{2}}, {"gridCxC", std::int64_t{1}}}));
  ASSERT_TRUE(AnalyticsStandardEvents::GameStart());

  const std::vector<std::string> lines = Lines(folder / "analytics.jsonl");
  // ASSERT, because the lines are indexed below and a short list would be read past its end.
  ASSERT_EQ(lines.size(), 3u);
  const JsonNode quit = Parsed(lines[0]);
  EXPECT_EQ(quit.Keys(), (std::vector<std::string>{"time", "name", "params"}));
  EXPECT_TRUE(std::regex_match(quit["time"].AsText(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << quit["time"].AsText();
  EXPECT_EQ(quit["name"].AsText(), "app_quit");
  EXPECT_EQ(quit["params"].Keys(), (std::vector<std::string>{"app_language", "app_theme", "app_duration"}));
  EXPECT_TRUE(quit["params"]["app_language"].IsString());
  EXPECT_EQ(quit["params"]["app_theme"].AsText(), "NightTheme");
  EXPECT_TRUE(quit["params"]["app_duration"].IsNumber()) << "a whole number stays a number";
  EXPECT_EQ(quit["params"]["app_duration"].AsInt(), 75);
  // Looks at the raw text, which the parsed value can't show: 75 is written without a fraction,
  // and the brace right after it proves that it came last.
  EXPECT_NE(lines[0].find("\"app_duration\":75}"), std::string::npos) << lines[0];

  const JsonNode wins = Parsed(lines[1]);
  EXPECT_EQ(wins["name"].AsText(), "grid_wins");
  EXPECT_EQ(wins["params"].Keys(), (std::vector<std::string>{"grid5x5", "grid6x6", "gridCxC"}));
  EXPECT_EQ(wins["params"]["grid6x6"].AsInt(), 2);

  const JsonNode start = Parsed(lines[2]);
  EXPECT_EQ(start["name"].AsText(), "game_start");
  EXPECT_TRUE(start["params"].IsObject());
  EXPECT_EQ(start["params"].Count(), 0);
}

TEST_F(AnalyticsTest, ALaterRunAppendsToWhatAnEarlierRunWrote) {
  const std::string earlier = R"({"time":"2026-01-01T00:00:00.000Z","name":"app_quit","params":{}})";
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // first event is sent.
  std::ofstream(folder / "analytics.jsonl") << earlier << "\n";
  ASSERT_TRUE(Analytics::CustomEvent("app_quit"));
  ASSERT_TRUE(Analytics::CustomEvent("grid_wins"));
  const std::vector<std::string> lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], earlier);
  EXPECT_EQ(Parsed(lines[2])["name"].AsText(), "grid_wins");
}

TEST_F(AnalyticsTest, TheSettingNamesTheFileInTheDataFolderOrAnywhere) {
  // A relative name is taken from the data folder and an absolute one is used as it stands. The
  // events folder is made by the test because a missing folder makes the send fail, as the next
  // test shows.
  Settings::Set("analytics.file", "events/run.jsonl");
  fs::create_directories(folder / "events");
  EXPECT_EQ(Analytics::File(), folder / "events" / "run.jsonl");
  ASSERT_TRUE(Analytics::CustomEvent("a"));
  const fs::path elsewhere = folder / "elsewhere.jsonl";
  Settings::Set("analytics.file", elsewhere.string());
  ASSERT_TRUE(Analytics::CustomEvent("b"));
  EXPECT_EQ(Lines(folder / "events" / "run.jsonl").size(), 1u);
  EXPECT_EQ(Lines(elsewhere).size(), 1u);
  EXPECT_FALSE(fs::exists(folder / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, AnUnwritableFileDropsTheEventsAndSaysSoOnce) {
  struct Case {
    const char* name;
    fs::path file;
  };
  fs::create_directories(folder / "a-folder.jsonl");
  std::ofstream(folder / "a-file") << "kept";
  // The link's target does not exist, so a write that followed the link would create it; the check
  // after the loop looks for that.
  fs::create_symlink(folder / "target.jsonl", folder / "link.jsonl");
  const Case cases[] = {
      {"the name is a folder", folder / "a-folder.jsonl"},
      {"the folder is a file", folder / "a-file" / "analytics.jsonl"},
      {"the folder is missing", folder / "missing" / "analytics.jsonl"},
      {"the name is a link", folder / "link.jsonl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::Set("analytics.file", c.file.string());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Analytics::CustomEvent("app_quit", {{"app_duration", std::int64_t{1}}}));
    EXPECT_FALSE(Analytics::CustomEvent("grid_wins"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.file.string()), std::string::npos) << said;
    // The first newline being the last character means one message for two failed sends. With no
    // text at all, size() - 1 wraps round to npos and this would pass, so the path check above is
    // the one that catches silence.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
  }
  EXPECT_FALSE(fs::exists(folder / "target.jsonl")) << "nothing written through the link";
  EXPECT_EQ(Lines(folder / "a-file"), std::vector<std::string>{"kept"});
  // Writable again: the events go out as before.
  Settings::ClearSet();
  EXPECT_TRUE(Analytics::CustomEvent("app_quit"));
}

TEST_F(AnalyticsTest, WithNoDataFolderNothingIsWrittenAnywhere) {
  // Copies the value, since the pointer from getenv may not survive the changes below, and keeps
  // an unset variable apart from an empty one.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return value;
  };
  const std::optional<std::string> home = saved("HOME");
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME");
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  DataFolder::SetOverride({});
  const fs::path started = fs::current_path();
  // A file written by mistake to a relative path would land in this empty folder, where the last
  // check finds it.
  fs::current_path(folder);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Analytics::File(), fs::path());
  EXPECT_FALSE(Analytics::CustomEvent("app_quit"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  // The directory and the variables are restored before the remaining checks, and the fixture can
  // then remove the folder without it being the current one.
  fs::current_path(started);
  if (home) ::setenv("HOME", home->c_str(), 1);
  if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  EXPECT_NE(said.find("no data folder"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_empty(folder)) << "not in the folder the game started in";
}

TEST_F(AnalyticsTest, TextsThatAreNoUtf8StillMakeALineOfJson) {
  // 0xFF can't occur in UTF-8, and 0xC3 needs a continuation byte but is followed by a bracket.
  // The newline in the name would split the line in two if it were written unescaped.
  ASSERT_TRUE(Analytics::CustomEvent("odd\nname", {{"bad", std::string("\xFF\xC3(")}, {"quote", "\"x\""}}));
  const std::vector<std::string> lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u) << "one line whatever the texts hold";
  EXPECT_EQ(Parsed(lines[0])["params"]["quote"].AsText(), "\"x\"");
}

}  // namespace
}  // namespace platform
