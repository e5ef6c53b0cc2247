// The win check over the level model's fields: stars, stored results, counters and the hub's calls.
#include <gtest/gtest.h>

#include "board/BoardGuiHub.h"
#include "board/TouchDotsCenter.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "tests/board/BoardPlayFixture.h"

namespace tonepath {
namespace {

// Needs no board or scene: the check reads the level model, which Level fills by hand. The stores
// are static and outlive a test, so they are reset on both sides of each one.
class CheckWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::ResetForTests();
    GlobalState::ResetForTests();
    center.guiManager = &hub;
  }
  void TearDown() override {
    SaveStore::ResetForTests();
    GlobalState::ResetForTests();
  }
  // A level of `pairs` pairs of which `joined` are joined, after `moves` moves and `hints` hints.
  static GameData& Level(int pairs, int joined, int moves, int hints = 0, int difficulty = 0, int level = 3) {
    // This is the one shared model, so a second call overwrites the level of the first. The reset
    // comes before the assignments so that it cannot undo them.
    GameData& m = GameData::Instance();
    m.ResetLevelStats();
    m.winLinkCount = pairs;
    // Flags are indexed by colour from 1 and entry 0 stays unused, so 17 entries allow at most 16
    // joined pairs.
    m.linkedVorkets.assign(17, 0);
    for (int c = 1; c <= joined; ++c) m.linkedVorkets[static_cast<std::size_t>(c)] = 1;
    m.triesCount = moves;
    m.tipUsed = hints;
    m.difficulty = difficulty;
    m.cLevel = level;
    m.isHolding = true;
    return m;
  }

  test::RecordingHub hub;
  TouchDotsCenter center;
};

TEST_F(CheckWinTest, StarsByMovesForTwoAndFivePairs) {
  struct Case {
    int pairs, moves, hints, stars;
  };
  // Stars go by tries plus hints. For {5, 4, 1, 2} the tries are 4 + 1 = 5 and the hint adds one
  // more, giving 6, which is two stars for five pairs.
  const Case cases[] = {{5, 5, 0, 3}, {5, 6, 0, 2}, {5, 7, 0, 1}, {5, 12, 0, 1}, {2, 2, 0, 3},
                        {2, 3, 0, 2}, {2, 4, 0, 1}, {5, 4, 1, 2}, {2, 2, 1, 1}};  // a hint counts in tries too
  for (const Case& c : cases) {
    // Clears the stored best, which would otherwise carry over from one case to the next at the
    // same level index.
    SaveStore::ResetForTests();
    GameData& m = Level(c.pairs, c.pairs, c.moves + c.hints, c.hints);
    center.CheckWin();
    EXPECT_TRUE(m.isWin);
    EXPECT_FALSE(m.isHolding);
    EXPECT_EQ(m.finishedStarsCount, c.stars) << c.pairs << " pairs, " << c.moves << " moves";
    EXPECT_EQ(SaveStore::levelStatesBeginner[3], c.stars);
    // The hint counts twice here: once in the tries passed to Level and once when the check adds
    // tipUsed.
    EXPECT_EQ(SaveStore::levelScoresBeginner[3], c.moves + 2 * c.hints);
    EXPECT_EQ(SaveStore::levelUsedHelpBeginner[3], c.hints > 0);
  }
}

TEST_F(CheckWinTest, ACheckWithPairsLeftOnlyShowsTheProgress) {
  Level(3, 1, 4);
  center.CheckWin();
  Level(3, 2, 4);
  center.CheckWin();
  // The percentage is cut off, not rounded: 2 of 3 pairs is 66.
  EXPECT_EQ(hub.progress, (std::vector<int32_t>{33, 66}));
  EXPECT_EQ(hub.finishes, 0);
  EXPECT_FALSE(GameData::Instance().isWin);
  EXPECT_EQ(SaveStore::levelStatesBeginner[3], 0);
}

TEST_F(CheckWinTest, AWonLevelIsNotCheckedAgain) {
  Level(2, 2, 2);
  center.CheckWin();
  center.CheckWin();
  EXPECT_EQ(hub.finishes, 1);
  EXPECT_EQ(GlobalState::winStat1, 1);
}

TEST_F(CheckWinTest, ReplaysKeepTheStarsAndTheBestWithItsHintFlag) {
  struct Run {
    int moves, hints;
    int shownStars, storedStars, storedBest;
    bool storedHint;
  };
  // Five pairs: 6 moves and a hint (tries 7, 1 star), then worse, equal, better runs, and a result below
  // the pair count, which never replaces a stored best.
  const Run runs[] = {{6, 1, 1, 1, 7, true}, {9, 0, 1, 1, 7, true}, {7, 0, 1, 1, 7, true},
                      {6, 0, 2, 2, 6, false}, {5, 0, 3, 3, 5, false}, {8, 0, 1, 3, 5, false},
                      {3, 0, 3, 3, 5, false}};
  for (const Run& r : runs) {
    GameData& m = Level(5, 5, r.moves, r.hints);
    center.CheckWin();
    EXPECT_EQ(m.finishedStarsCount, r.shownStars) << r.moves;
    EXPECT_EQ(SaveStore::levelStatesBeginner[3], r.storedStars) << r.moves;
    EXPECT_EQ(SaveStore::levelScoresBeginner[3], r.storedBest) << r.moves;
    EXPECT_EQ(SaveStore::levelUsedHelpBeginner[3], r.storedHint) << r.moves;
  }
  // Every win counts, including the runs that improved nothing.
  EXPECT_EQ(GlobalState::winStat1, 7);
}

TEST_F(CheckWinTest, EachPackStoresIntoItsOwnArraysAndCounter) {
  struct Pack {
    int difficulty;
    // References, so the expectations read the live store after the check has written to it.
    std::vector<int32_t>& states;
    int32_t& counter;
  };
  const Pack packs[] = {{0, SaveStore::levelStatesBeginner, GlobalState::winStat1},
                        {1, SaveStore::levelStatesEasy, GlobalState::winStat2},
                        {2, SaveStore::levelStatesNormal, GlobalState::winStat3},
                        {3, SaveStore::levelStatesAdvanced, GlobalState::winStat4},
                        {4, SaveStore::levelStatesExpert, GlobalState::winStat5},
                        {5, SaveStore::levelStatesMaster, GlobalState::winStat6},
                        {9, SaveStore::levelStatesCustom, GlobalState::winStat9}};
  for (const Pack& p : packs) {
    Level(2, 2, 3, 0, p.difficulty, 7);
    center.CheckWin();
    EXPECT_EQ(p.states[7], 2) << p.difficulty;
    EXPECT_EQ(p.counter, 1) << p.difficulty;
  }
  // Pack 9 goes to the ninth counter; none of these packs touches the seventh or eighth.
  EXPECT_EQ(GlobalState::winStat7 + GlobalState::winStat8, 0);
  EXPECT_EQ(SaveStore::levelScoresCustom[7], 3);
  EXPECT_EQ(hub.finishes, 7);
}

TEST_F(CheckWinTest, AnUnknownPackOnlyOpensTheFinishScreen) {
  GameData& m = Level(2, 2, 3, 0, 7);
  m.finishedStarsCount = 0;
  center.CheckWin();
  EXPECT_TRUE(m.isWin);
  EXPECT_EQ(hub.finishes, 1);
  EXPECT_EQ(m.finishedStarsCount, 0);
  // The thresholds are still worked out for an unknown pack: two pairs need 2 tries for three
  // stars.
  EXPECT_EQ(center.threeStarTries, 2);
}

TEST_F(CheckWinTest, ALevelIndexOutsideThePackArraysStoresNothing) {
  // With index 100 the stars still reach the model and the finish screen still opens.
  GameData& m = Level(2, 2, 2, 0, 0, 100);
  center.CheckWin();
  EXPECT_TRUE(m.isWin);
  EXPECT_EQ(m.finishedStarsCount, 3);
  EXPECT_EQ(hub.finishes, 1);
}

}  // namespace
}  // namespace tonepath
