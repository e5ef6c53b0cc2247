/*
 * Checks the events the analytics manager appends to analytics.jsonl, one JSON object per line.
 * Each test loads a scene with one manager, moves game time in frames, sets the shared GlobalState
 * values, calls a report method and reads the file back without the sending time. A quit report
 * writes two lines, app_quit and then grid_wins, so a second report starts at index 2. The
 * remaining tests cover a later run, a file that cannot be opened and the end of the instance.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Settings.h"
#include "tests/services/ServicesFixture.h"

namespace tonepath {
namespace {

class AnalyticsManagerTest : public test::ServicesFixture {
 protected:
  void SetUp() override {
    Load([this](platform::Scene& scene) {
      manager = &scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    });
  }
  // Each line from its name on: the time of sending is the wall clock's.
  std::vector<std::string> Sent() const {
    std::vector<std::string> events;
    for (const std::string& line : Lines(folder / "analytics.jsonl")) {
      const auto at = line.find("\"name\"");
      // A line with no name is kept whole: it then shows up in the failed comparison, whereas
      // substr would throw on npos.
      events.push_back(at == std::string::npos ? line : line.substr(at));
    }
    return events;
  }

  AnalyticsManager* manager = nullptr;
};

constexpr const char* kNoWins =
    R"("name":"grid_wins","params":{"grid5x5":0,"grid6x6":0,"grid7x7":0,"grid8x8":0,"grid9x9":0,)"
    R"("grid10x10":0,"grid11x11":0,"grid12x12":0,"gridCxC":0}})";

TEST_F(AnalyticsManagerTest, QuitSendsLanguageThemeAndWholeSecondsThenThisRunsWinsPerPack) {
  ASSERT_EQ(AnalyticsManager::Instance(), manager);
  Frames(3, 25.3f);  // 75.9 s of game time
  GlobalState::dayMode = false;
  // The second counter lands in grid6x6 and the ninth in gridCxC; the test on the unwritable file
  // shows the first in grid5x5.
  GlobalState::winStat2 = 2;
  GlobalState::winStat9 = 1;
  manager->ReportEventOnAppQuit();
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"("name":"app_quit","params":{"app_language":"English","app_duration":75,"app_theme":"NightTheme"}})",
                        R"("name":"grid_wins","params":{"grid5x5":0,"grid6x6":2,"grid7x7":0,"grid8x8":0,"grid9x9":0,)"
                        R"("grid10x10":0,"grid11x11":0,"grid12x12":0,"gridCxC":1}})"}));

  // A second quit report in the day theme rewrites the same parameters in place.
  GlobalState::dayMode = true;
  // The counters are read anew for each report, so the next grid_wins line must be all zeros.
  GlobalState::winStat2 = 0;
  GlobalState::winStat9 = 0;
  manager->ReportEventOnAppQuit();
  EXPECT_EQ(Sent().at(2),
            R"("name":"app_quit","params":{"app_language":"English","app_duration":75,"app_theme":"DayTheme"}})");
  EXPECT_EQ(Sent().at(3), kNoWins);
}

TEST_F(AnalyticsManagerTest, LevelReportsSendNothingAndTheStartOnlyNotesTheTime) {
  // Two frames of 6.75 s make 13.5 s, noted as 13.
  Frames(2, 6.75f);
  manager->ReportSinglePlayerLevelStartEvent();
  EXPECT_EQ(GlobalState::levelStartStamp, 13);
  Frames(1, 4.0f);
  manager->ReportSinglePlayerLevelCompleteEvent();
  manager->ReportSinglePlayerLevelQuitEvent();
  // The file comes into being with the first event sent, so its absence proves the three level
  // reports sent nothing.
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
  manager->ReportGameStartEvent();
  EXPECT_EQ(Sent(), std::vector<std::string>{R"("name":"game_start","params":{}})"});
}

TEST_F(AnalyticsManagerTest, ALaterRunAppendsToTheFile) {
  manager->ReportEventOnAppQuit();
  // The next run: the scene is made anew with a fresh manager.
  Load([this](platform::Scene& scene) {
    manager = &scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
  });
  ASSERT_EQ(AnalyticsManager::Instance(), manager);
  manager->ReportEventOnAppQuit();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1], kNoWins);
  EXPECT_EQ(sent[3], kNoWins);
  // The first 18 characters run up to the comma after the event name, which leaves the parameters
  // out of the comparison.
  EXPECT_EQ(sent[0].substr(0, 18), R"("name":"app_quit",)");
  EXPECT_EQ(sent[2].substr(0, 18), R"("name":"app_quit",)");
}

TEST_F(AnalyticsManagerTest, AnUnwritableFileChangesNothingElse) {
  // The folder "missing" is not created, so the file cannot be opened for writing.
  platform::Settings::Set("analytics.file", (folder / "missing" / "analytics.jsonl").string());
  GlobalState::winStat1 = 4;
  manager->ReportEventOnAppQuit();
  EXPECT_EQ(Files(), std::vector<std::string>{});
  EXPECT_EQ(GlobalState::winStat1, 4);
  EXPECT_EQ(manager->gridWinsParameters.front().first, "grid5x5");
  // The parameters are filled in even though the write fails.
  EXPECT_EQ(std::get<std::int64_t>(manager->gridWinsParameters.front().second), 4);
}

TEST_F(AnalyticsManagerTest, TheInstanceGoesWithItsObject) {
  platform::Destroy(manager->gameObject());
  // Destruction is carried out in a frame, so one must pass before the instance is gone.
  Frames(1, 0.1f);
  EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tonepath
