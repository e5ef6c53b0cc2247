/*
 * Checks the rule for when an advert is due, through a table of cases: one must be loaded, and
 * either five levels have passed or more than 300 seconds.
 */
#include "menus/InterstitialPacing.h"

#include <gtest/gtest.h>

namespace tonepath {
namespace {

// The time limit is strict and the level limit is not: from 700 to 1000 is 300 seconds and not
// due, 1001 is due, while exactly five levels are enough.
TEST(InterstitialPacing, ShowsWhenLoadedAfterFiveLevelsOrMoreThanThreeHundredSeconds) {
  const struct {
    const char* name;
    bool loaded;
    std::int32_t levelsSinceLastAd;
    std::int32_t lastAdTime;
    std::int32_t now;
    bool due;
  } cases[] = {
      {"none loaded, both limits passed", false, 9, 0, 1000, false},
      {"four levels, advert just shown", true, 4, 700, 700, false},
      {"five levels, advert just shown", true, 5, 700, 700, true},
      {"many levels", true, 40, 700, 701, true},
      {"no level, 299 s since the advert", true, 0, 700, 999, false},
      {"no level, exactly 300 s since the advert", true, 0, 700, 1000, false},
      {"no level, 301 s since the advert", true, 0, 700, 1001, true},
      {"four levels, 301 s since the advert", true, 4, 700, 1001, true},
      // Both counters start at 0: the first advert waits for five levels or the first 300 s of play.
      {"first minutes of play", true, 4, 0, 300, false},
      {"after the first 300 s of play", true, 1, 0, 301, true},
  };
  // The case name is printed on failure, since all rows share one check.
  for (const auto& c : cases) {
    EXPECT_EQ(InterstitialDue(c.loaded, c.levelsSinceLastAd, c.lastAdTime, c.now), c.due) << c.name;
  }
}

}  // namespace
}  // namespace tonepath
