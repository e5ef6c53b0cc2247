// The development autoplay on the whole game: it walks from the main menu to the advanced pack, wins
// every level by hints, and photographs each one under its number; the wins are saved as a player's are.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/store/DataFolder.h"
#include "services/AdvertService.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

constexpr int kAdvancedLevels = 100;

// No camera drawing is installed: the pictures are blank and quick to write; what a picture holds is
// the screenshot tests' matter, its name and its moment are this test's.
class AutoplayTest : public test::MainRoadFixture {
 protected:
  static std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Path())) {
      if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
    }
    return names;
  }
  // Steps until `count` pictures are written, for at most `seconds` of game time.
  void RunUntilPictures(std::size_t count, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 30.0f) && Pictures().size() < count; ++frame) Step();
  }
};

// A rewarded advert that is loaded until it has been shown once; showing it pays nothing here.
class OneRewardedAdvert : public AdvertService {
 public:
  bool InterstitialAdIsReadyToView() override { return false; }
  void RequestInterstitial() override {}
  void ShowInterstitial() override {}
  void RequestBannerAd() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool RewardedAdIsReadyToView() override { return loaded; }
  void ShowRewardedAd() override {
    loaded = false;
    shownAt.push_back(GameData::Instance().cLevel);
    hintsBeforeShow = GameData::Instance().tipUsed;
  }
  void RequestAndLoadRewardedAd() override {}

  bool loaded = true;
  std::vector<std::int32_t> shownAt;
  std::int32_t hintsBeforeShow = -1;
};

TEST_F(AutoplayTest, WinsEveryAdvancedLevelByHintsAndSavesAPictureOfEachUnderItsNumber) {
  gui->StartAutoplayAndTakeSnapshots();
  // Each level takes its fixed waits and two transitions, well under three seconds.
  RunUntilPictures(kAdvancedLevels, 3.0f + 3.0f * kAdvancedLevels);
  // The last picture is taken at the win; the finish screen that saves it comes after its slide.
  Settle();

  std::set<std::string> expected;
  for (int n = 10; n <= kAdvancedLevels; ++n) {
    expected.insert((n < 100 ? "level0" : "level") + std::to_string(n) + ".png");
  }
  std::set<int> firstNine;
  std::set<std::string> others;
  for (const std::string& name : Pictures()) {
    std::smatch m;
    if (std::regex_match(name, m, std::regex("level00([1-9])[0-9]+\\.png"))) {
      firstNine.insert(std::stoi(m[1]));
    } else {
      others.insert(name);
    }
  }
  EXPECT_EQ(firstNine, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "levels 1 to 9 carry the clock's seconds";
  EXPECT_EQ(others, expected);
  EXPECT_EQ(Pictures().size(), static_cast<std::size_t>(kAdvancedLevels)) << "one picture per level";

  EXPECT_EQ(GameData::Instance().difficulty, 3);
  EXPECT_EQ(SaveStore::finishedGamesCount, kAdvancedLevels) << "each level won once";
  // The progress on disk: a fresh load reads every win back, each scored with its hints.
  SaveStore::levelStatesAdvanced.assign(SaveStore::levelStatesAdvanced.size(), 0);
  SaveStore::LoadProgressVersion();
  SaveStore::LoadProgress();
  for (int level = 0; level < kAdvancedLevels; ++level) {
    const auto at = static_cast<std::size_t>(level);
    EXPECT_GE(SaveStore::levelStatesAdvanced[at], 1) << "level " << level + 1 << " is not recorded as won";
    EXPECT_TRUE(SaveStore::levelUsedHelpAdvanced[at]) << "level " << level + 1;
  }
  EXPECT_EQ(SaveStore::levelStatesEasy, SaveStore::Ints(SaveStore::levelStatesEasy.size(), 0)) << "no other pack";
  EXPECT_EQ(GlobalState::menuState, MenuState::finishMenu) << "the routine ends on the last finish screen";
}

TEST_F(AutoplayTest, WithARewardedAdvertLoadedTheFirstCallOfALevelShowsItInsteadOfAHint) {
  // Outlives the scene, which may still reach it while it is torn down.
  static OneRewardedAdvert advert;
  advert = OneRewardedAdvert();
  gui->adMobManager = &advert;
  gui->StartAutoplayAndTakeSnapshots();
  RunUntilPictures(1, 10.0f);
  ASSERT_EQ(Pictures().size(), 1U);

  EXPECT_EQ(advert.shownAt, std::vector<std::int32_t>{0}) << "shown once, in the first level";
  EXPECT_EQ(advert.hintsBeforeShow, 0) << "the advert came before any hint";
  const GameData& level = GameData::Instance();
  EXPECT_EQ(level.cLevel, 0);
  EXPECT_EQ(level.tipUsed, level.winLinkCount - 1) << "the other calls each laid a hint";
  EXPECT_FALSE(level.isWin) << "one colour short: the advert paid no hint";
  EXPECT_EQ(SaveStore::levelStatesAdvanced[0], 0);
}

}  // namespace
}  // namespace tonepath
