/*
 * Drives the level clock by calling AdvanceClock directly with chosen frame times, so no engine is
 * needed. Time counts only while the game runs, the timer is enabled and the game is not paused. A
 * new time is pushed when the seconds part differs from the last one shown.
 */
#include "core/LevelManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/DriverGuiHub.h"
#include "core/GlobalState.h"

namespace tonepath {
namespace {

using Push = std::tuple<int, int, int>;

class LevelClockTest : public ::testing::Test {
 protected:
  LevelClockTest() {
    GlobalState::ResetForTests();
    // Preparing clears the running flag and the timer, so both have to be switched on after it.
    clock.StartGamePrepare();
    GlobalState::gameRunning = true;
    clock.EnableStartGUITimer();
  }
  ~LevelClockTest() override { GlobalState::ResetForTests(); }

  // Advances by `seconds`; returns the pushed value, if any.
  std::vector<Push> Advance(float seconds, bool won = false) {
    std::vector<Push> pushes;
    if (clock.AdvanceClock(seconds, won)) pushes.emplace_back(clock.hours, clock.minutes, clock.seconds);
    return pushes;
  }

  LevelManager clock;
};

TEST_F(LevelClockTest, FirstPushComesWhenTheSecondsPartBecomesOne) {
  EXPECT_TRUE(Advance(0.5f).empty());
  EXPECT_TRUE(Advance(0.4f).empty());
  // The sums are 0.5, 0.9 and 1.1 seconds. The last shown second starts at 0, so 0:0:0 itself is
  // not pushed.
  EXPECT_EQ(Advance(0.2f), (std::vector<Push>{{0, 0, 1}}));
}

TEST_F(LevelClockTest, PushesCarryHoursMinutesAndSecondsAcrossBoundaries) {
  struct Case {
    const char* what;
    float before;
    float step;
    Push pushed;
  };
  // At 215999.5 seconds the clock stands at 59:59:59.5; half a second more makes 60 hours, which
  // is shown as 0.
  const Case cases[] = {
      {"minute boundary", 59.9f, 0.2f, {0, 1, 0}},
      {"hour boundary", 3599.5f, 0.5f, {1, 0, 0}},
      {"hours wrap after 60", 215999.5f, 0.5f, {0, 0, 0}},
      {"late in the first hour", 3000.0f, 1.0f, {0, 50, 1}},
  };
  for (const Case& c : cases) {
    clock.elapsedSeconds = c.before;
    // The last shown second has to match the starting time. If it stayed 0, the cases that land on
    // second 0 would push nothing.
    clock.lastShownSecond = static_cast<int>(c.before) % 60;
    EXPECT_EQ(Advance(c.step), (std::vector<Push>{c.pushed})) << c.what;
  }
}

TEST_F(LevelClockTest, WinFreezesTheShownTime) {
  clock.elapsedSeconds = 58.9f;
  clock.lastShownSecond = 58;
  EXPECT_EQ(Advance(0.2f), (std::vector<Push>{{0, 0, 59}}));
  // Won at 59.4 s: nothing changes any more although frames keep coming while the level runs.
  EXPECT_TRUE(Advance(0.3f, true).empty());
  // The elapsed time reaches 64.4, whose seconds part is 4, yet the stored time stays at 59.
  EXPECT_TRUE(Advance(5.0f, true).empty());
  EXPECT_EQ(clock.GetSecondsTime(), 59);
  EXPECT_EQ(clock.GetMinutesTime(), 0);
  EXPECT_EQ(clock.GetHoursTime(), 0);
  EXPECT_GT(clock.elapsedSeconds, 64.0f) << "the elapsed time still grows";
}

TEST_F(LevelClockTest, PauseStopsTheClockAndResumesFromTheSameValue) {
  Advance(10.5f);
  GlobalState::SetPaused();
  EXPECT_TRUE(Advance(3.0f).empty());
  EXPECT_FLOAT_EQ(clock.elapsedSeconds, 10.5f);
  GlobalState::ClearPaused();
  // From 10.5 the clock reaches 11.1; had the pause counted, it would show 14.
  EXPECT_EQ(Advance(0.6f), (std::vector<Push>{{0, 0, 11}}));
}

TEST_F(LevelClockTest, TimerEnabledWithoutARunningGameDoesNotCount) {
  // This clears the running flag set by the fixture, leaving only the timer enabled.
  clock.StartGamePrepare();
  clock.EnableStartGUITimer();
  EXPECT_FALSE(GlobalState::gameRunning);
  EXPECT_TRUE(Advance(5.0f).empty());
  EXPECT_EQ(clock.elapsedSeconds, 0.0f);
}

TEST_F(LevelClockTest, AFrameThatLeavesTheSecondsPartUnchangedPushesNothing) {
  clock.elapsedSeconds = 10.2f;
  clock.lastShownSecond = 10;
  // 70.2 seconds has the seconds part 10, equal to the last one shown.
  EXPECT_TRUE(Advance(60.0f).empty()) << "a whole minute later the seconds part is 10 again";
  EXPECT_EQ(clock.seconds, 10);
  EXPECT_EQ(clock.minutes, 0) << "minutes are only stored with a push";
}

TEST_F(LevelClockTest, PrepareResetsEverythingAndStopsTheGame) {
  // This pushes 0:2:5, so the stored time is not already zero before the reset.
  Advance(125.0f);
  GlobalState::gameFinished = true;
  clock.NextLevelPrepare();
  EXPECT_FALSE(GlobalState::gameRunning);
  EXPECT_FALSE(GlobalState::gameFinished);
  EXPECT_FALSE(clock.timerEnabled);
  EXPECT_EQ(clock.elapsedSeconds, 0.0f);
  EXPECT_EQ(clock.lastShownSecond, 0);
  EXPECT_EQ(std::make_tuple(clock.hours, clock.minutes, clock.seconds), std::make_tuple(0, 0, 0));
}

}  // namespace
}  // namespace tonepath
