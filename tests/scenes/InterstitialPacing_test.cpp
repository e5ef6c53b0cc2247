// The pacing rule in the scene, at the end of a restart's or quit's slide-out: the readiness, the level
// counter and the clock reach the rule (its own cases are in tests/menus), and after a shown interstitial
// the flow waits for the advert to close and goes on where it was heading.
#include <ostream>
#include <string>

#include "services/AdvertService.h"
#include "platform/engine/Time.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

// Readiness is set by the test and shows are only counted. ShowInterstitial doesn't report a
// close, so the flow stays suspended until the test calls InterstitialAdClosed itself.
class FakeAdverts : public AdvertService {
 public:
  bool interstitialReady = false;
  int interstitialsShown = 0;
  bool InterstitialAdIsReadyToView() override { return interstitialReady; }
  void RequestInterstitial() override {}
  void ShowInterstitial() override { ++interstitialsShown; }
  void RequestBannerAd() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool RewardedAdIsReadyToView() override { return false; }
  void ShowRewardedAd() override {}
  void RequestAndLoadRewardedAd() override {}
};

struct PacingCase {
  const char* name;
  bool ready;
  int levelsSinceLastAd;
  int secondsSinceLastAd;
  bool shows;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter of a failed case.
void PrintTo(const PacingCase& c, std::ostream* out) {
  *out << c.name << " (loaded " << c.ready << ", " << c.levelsSinceLastAd << " levels, " << c.secondsSinceLastAd
       << " s since the last advert)";
}

class InterstitialPacingTest : public test::MainRoadFixture, public ::testing::WithParamInterface<PacingCase> {
 protected:
  void StartFirstLevel() {
    gui->adMobManager = &adverts;
    StepSeconds(2.0f);
    StartFirstBeginnerLevel();
  }
  // Called after the level has started and just before the confirmation, so the steps leading
  // there can't disturb the values. The last advert is backdated from the engine clock: at 12 s, a
  // case of 301 s stores -289, which is why the subtraction is done on a signed value.
  void Pace(const PacingCase& c) {
    adverts.interstitialReady = c.ready;
    GlobalState::levelsSinceLastAd = c.levelsSinceLastAd;
    GlobalState::lastAdTime = static_cast<std::int32_t>(platform::Time::time()) - c.secondsSinceLastAd;
  }
  bool InGameInputOn() const { return inputs->controls->asset().FindActionMap("UIInGame", true)->enabled(); }

  FakeAdverts adverts;
};

TEST_P(InterstitialPacingTest, RestartConfirmed) {
  const PacingCase& c = GetParam();
  StartFirstLevel();
  // One stroke raises the tries count to 1, which makes the reset to 0 at the end proof that the
  // restart took place.
  Stroke(Solution().front());
  ASSERT_EQ(GameData::Instance().triesCount, 1);
  gui->RestartGameButton();
  Settle();
  Pace(c);
  gui->RestartGameConfirmed(true);
  Settle();
  EXPECT_EQ(adverts.interstitialsShown, c.shows ? 1 : 0);
  if (c.shows) {
    EXPECT_EQ(GlobalState::afterInterstitial, AfterInterstitial::RestartGame);
    EXPECT_FALSE(InGameInputOn()) << "the flow waits for the advert";
    // The count is still 1, so the level isn't prepared again while the advert is open.
    EXPECT_EQ(GameData::Instance().triesCount, 1);
    gui->InterstitialAdClosed();
    Settle();
  }
  EXPECT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  EXPECT_TRUE(InGameInputOn());
  EXPECT_EQ(GameData::Instance().triesCount, 0) << "the level was prepared again";
}

TEST_P(InterstitialPacingTest, QuitConfirmed) {
  const PacingCase& c = GetParam();
  StartFirstLevel();
  gui->QuitToLevelsMenu(true);
  Settle();
  Pace(c);
  gui->QuitToLevelsMenuConfirmed(true);
  Settle();
  // Without an advert the same Settle already carries the flow to the levels menu; with one, the
  // menu is reached only after the close below.
  EXPECT_EQ(adverts.interstitialsShown, c.shows ? 1 : 0);
  if (c.shows) {
    EXPECT_EQ(GlobalState::afterInterstitial, AfterInterstitial::QuitGameToLevelsMenu);
    gui->InterstitialAdClosed();
    Settle();
  }
  EXPECT_EQ(GlobalState::menuState, MenuState::levelsMenu);
  EXPECT_TRUE(inputs->controls->asset().FindActionMap("UI", true)->enabled());
}

// An advert that isn't loaded is never shown, even after 9 levels and 1000 s. Once loaded, either
// limit is enough alone: 5 levels with no time passed, or 301 s with no levels, while 4 levels and
// a recent advert meet neither. The names become test name suffixes, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rule, InterstitialPacingTest,
    ::testing::Values(PacingCase{"NoneLoaded", false, 9, 1000, false},
                      PacingCase{"FourLevelsAndRecent", true, 4, 0, false},
                      PacingCase{"FiveLevels", true, 5, 0, true},
                      PacingCase{"MoreThanThreeHundredSeconds", true, 0, 301, true}),
    [](const ::testing::TestParamInfo<PacingCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tonepath
