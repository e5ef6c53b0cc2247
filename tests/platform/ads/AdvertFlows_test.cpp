// What each scripted outcome makes the adverts send, and when: nothing before the clock reaches it, all
// of it on the SDK's worker thread.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <thread>
#include <vector>

#include "AdvertRecorder.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

using testing::AdvertRecorder;
using testing::ManualSdk;
using Events = std::vector<std::string>;

// One row of the table below: the outcome scripted, the events it must send and the state after
// them. For a banner, loaded means visible. The name becomes part of the test's name, so it must
// be unique and made of letters and digits.
struct LoadCase {
  const char* name;
  AdvertKind kind;
  LoadOutcome outcome;
  Events events;
  bool loaded;
};

class AdvertLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(AdvertLoads, SendTheirScriptedAnswerOneDelayLaterOnTheWorker) {
  const LoadCase& c = GetParam();
  AdvertScript script;
  // All three kinds get the same outcome, but only the kind under test is created below, so the
  // other two settings go unused.
  script.bannerLoad = script.interstitialLoad = script.rewardedLoad = c.outcome;
  ManualSdk m(script);
  // The recorder is declared before the adverts and so outlives them; their handlers may write to
  // it until they are destroyed.
  AdvertRecorder log;
  std::unique_ptr<BannerAdvert> banner;
  std::unique_ptr<InterstitialAdvert> interstitial;
  std::unique_ptr<RewardedAdvert> rewarded;
  switch (c.kind) {
    case AdvertKind::banner:
      banner = std::make_unique<BannerAdvert>("unit", BannerSize::Standard(), BannerPosition::bottom);
      log.Watch(*banner, "ad");
      banner->Load({});
      break;
    case AdvertKind::interstitial:
      interstitial = std::make_unique<InterstitialAdvert>("unit");
      log.Watch(*interstitial, "ad");
      interstitial->Load({});
      break;
    case AdvertKind::rewarded:
      rewarded = std::make_unique<RewardedAdvert>("unit");
      log.Watch(*rewarded, "ad");
      rewarded->Load({});
      break;
  }
  // The switch fills just one of the three pointers, and the one that is set picks the question
  // asked; rewarded is read without a check as the last one left.
  auto isLoaded = [&] {
    return banner ? banner->visible() : interstitial ? interstitial->IsLoaded() : rewarded->IsLoaded();
  };
  m.clock->Advance(0.999);
  EXPECT_EQ(log.Take(), Events{}) << "nothing comes back before the delay";
  EXPECT_FALSE(isLoaded());
  m.clock->Advance(0.001);
  // The test's own thread moves the clock, so this proves that handlers do not run on the thread
  // that calls Advance. With no events, as in the Never cases, it holds trivially.
  EXPECT_TRUE(log.AllOffThread(std::this_thread::get_id()));
  EXPECT_EQ(log.Take(), c.events);
  EXPECT_EQ(isLoaded(), c.loaded);
  m.clock->Advance(100.0);
  EXPECT_EQ(log.Take(), Events{}) << "one answer per load";
}

INSTANTIATE_TEST_SUITE_P(
    EachKindAndOutcome, AdvertLoads,
    ::testing::Values(
        // A loaded banner shows itself: that is its impression.
        LoadCase{"BannerLoaded", AdvertKind::banner, LoadOutcome::loaded, {"ad loaded", "ad paid"}, true},
        LoadCase{"BannerFailed", AdvertKind::banner, LoadOutcome::failed, {"ad failed to load"}, false},
        LoadCase{"BannerNever", AdvertKind::banner, LoadOutcome::never, {}, false},
        LoadCase{"InterstitialLoaded", AdvertKind::interstitial, LoadOutcome::loaded, {"ad loaded"}, true},
        LoadCase{"InterstitialFailed", AdvertKind::interstitial, LoadOutcome::failed, {"ad failed to load"}, false},
        LoadCase{"InterstitialNever", AdvertKind::interstitial, LoadOutcome::never, {}, false},
        LoadCase{"RewardedLoaded", AdvertKind::rewarded, LoadOutcome::loaded, {"ad loaded"}, true},
        LoadCase{"RewardedFailed", AdvertKind::rewarded, LoadOutcome::failed, {"ad failed to load"}, false},
        LoadCase{"RewardedNever", AdvertKind::rewarded, LoadOutcome::never, {}, false}),
    [](const ::testing::TestParamInfo<LoadCase>& c) { return std::string(c.param.name); });

struct ShowCase {
  const char* name;
  AdvertScript script;
  bool rewarded;
  // After one delay, then after the second.
  Events opening;
  Events end;
};

// The loads are left at their default, which must be loaded: the show tests first wait for "ad
// loaded".
AdvertScript Interstitial(InterstitialShowOutcome outcome) {
  AdvertScript s;
  s.interstitialShow = outcome;
  return s;
}
AdvertScript Rewarded(RewardedShowOutcome outcome) {
  AdvertScript s;
  s.rewardedShow = outcome;
  return s;
}

class AdvertShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(AdvertShows, OpenAndPayFirstThenEndAsScripted) {
  const ShowCase& c = GetParam();
  ManualSdk m(c.script);
  AdvertRecorder log;
  InterstitialAdvert interstitial("unit");
  RewardedAdvert rewarded("unit");
  log.Watch(interstitial, "ad");
  log.Watch(rewarded, "ad");
  // Both adverts are watched under the same name, so a table row reads alike for either kind. Only
  // the chosen one is loaded, which keeps the other silent.
  FullScreenAdvert& advert = c.rewarded ? static_cast<FullScreenAdvert&>(rewarded) : interstitial;
  advert.Load({});
  m.clock->Advance(1.0);
  ASSERT_EQ(log.Take(), Events{"ad loaded"});
  // Show() uses up the load at once, before the clock moves. With the load answered at 1 s, the
  // opening is due at 2 s and the end at 3 s.
  advert.Show();
  EXPECT_FALSE(advert.IsLoaded()) << "a shown advert is loaded no longer";
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), c.opening);
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), c.end);
  EXPECT_TRUE(log.AllOffThread(std::this_thread::get_id()));
  // The load is spent even when the first show failed, so a second Show() without a new Load() can
  // only answer with a failure.
  advert.Show();
  m.clock->Advance(10.0);
  EXPECT_EQ(log.Take(), Events{"ad failed to show"}) << "an advert shows once";
}

// A show that fails outright answers after the first delay and leaves the second list empty. In
// closedThenFailedToShow the failure comes after a normal opening and close, so a failure does not
// rule out that the advert was on screen.
INSTANTIATE_TEST_SUITE_P(
    EachScript, AdvertShows,
    ::testing::Values(
        ShowCase{"InterstitialClosed", Interstitial(InterstitialShowOutcome::closed), false, {"ad opening", "ad paid"}, {"ad closed"}},
        ShowCase{"InterstitialFailedToShow", Interstitial(InterstitialShowOutcome::failedToShow), false, {"ad failed to show"}, {}},
        ShowCase{"InterstitialClosedThenFailedToShow", Interstitial(InterstitialShowOutcome::closedThenFailedToShow), false,
                 {"ad opening", "ad paid"}, {"ad closed", "ad failed to show"}},
        ShowCase{"RewardThenClose", Rewarded(RewardedShowOutcome::rewardThenClose), true, {"ad opening", "ad paid"}, {"ad reward", "ad closed"}},
        ShowCase{"CloseThenReward", Rewarded(RewardedShowOutcome::closeThenReward), true, {"ad opening", "ad paid"}, {"ad closed", "ad reward"}},
        ShowCase{"CloseOnly", Rewarded(RewardedShowOutcome::closeOnly), true, {"ad opening", "ad paid"}, {"ad closed"}},
        ShowCase{"RewardedFailedToShow", Rewarded(RewardedShowOutcome::failedToShow), true, {"ad failed to show"}, {}}),
    [](const ::testing::TestParamInfo<ShowCase>& c) { return std::string(c.param.name); });

TEST(AdvertSdk, InitialisesOnTheWorkerOrNeverAsScripted) {
  for (const InitOutcome outcome : {InitOutcome::done, InitOutcome::never}) {
    AdvertScript script;
    script.init = outcome;
    ManualSdk m(script);
    AdvertRecorder log;
    AdvertSdk::Initialize([&log](const AdvertInitStatus&) { log.Note("ready"); });
    // Even the done script does not answer from within Initialize; the callback waits for the
    // clock.
    EXPECT_EQ(log.Take(), Events{});
    m.clock->Advance(1.0);
    EXPECT_TRUE(log.AllOffThread(std::this_thread::get_id()));
    EXPECT_EQ(log.Take(), outcome == InitOutcome::done ? Events{"ready"} : Events{});
    m.clock->Advance(1000.0);
    EXPECT_EQ(log.Take(), Events{});
  }
}

TEST(AdvertSdk, KeepsTheRequestConfigurationAndNothingWithoutARunningSdk) {
  const AdvertRequestConfiguration configuration{ChildDirectedTag::unspecified, {"SIMULATOR", "device-1"}};
  {
    // The SDK lives in its own block, so its end leaves no current SDK for the checks that follow.
    ManualSdk m;
    AdvertSdk::SetRequestConfiguration(configuration);
    AdvertSdk::SetAppPauseOnBackground(true);
    EXPECT_EQ(AdvertSdk::GetRequestConfiguration(), configuration);
    EXPECT_TRUE(AdvertSdk::appPauseOnBackground());
  }
  EXPECT_EQ(AdvertSdk::Current(), nullptr);
  EXPECT_EQ(AdvertSdk::GetRequestConfiguration(), AdvertRequestConfiguration{});
  // With no SDK, operations do nothing and nothing ever answers.
  AdvertRecorder log;
  AdvertSdk::Initialize([&log](const AdvertInitStatus&) { log.Note("ready"); });
  // With nothing running, the posted work is dropped, not kept: the SDK started further down runs
  // neither it nor the ready callback.
  AdvertSdk::ExecuteInUpdate([&log] { log.Note("posted"); });
  RewardedAdvert rewarded("unit");
  log.Watch(rewarded, "ad");
  rewarded.Load({});
  rewarded.Show();
  EXPECT_FALSE(rewarded.IsLoaded());
  ManualSdk later;
  later.clock->Advance(100.0);
  EXPECT_EQ(log.Take(), Events{});
}

TEST(AdvertSdk, AnAdvertWithNoUnitIdFailsToLoadWhateverTheScript) {
  // The default script loads adverts, so the failures below come from the empty unit id alone.
  ManualSdk m;
  AdvertRecorder log;
  InterstitialAdvert interstitial("");
  BannerAdvert banner("", BannerSize::Standard(), BannerPosition::bottom);
  log.Watch(interstitial, "interstitial");
  log.Watch(banner, "banner");
  interstitial.Load({});
  banner.Load({});
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), (Events{"interstitial failed to load", "banner failed to load"}));
  EXPECT_FALSE(interstitial.IsLoaded());
  EXPECT_FALSE(banner.visible());
}

TEST(AdvertSdk, ShowingWhatHasNotLoadedFailsToShowAndOpensNothing) {
  ManualSdk m;
  AdvertRecorder log;
  RewardedAdvert rewarded("unit");
  log.Watch(rewarded, "ad");
  rewarded.Show();
  rewarded.Load({});
  rewarded.Show();  // still loading
  // All three answers are due within this second. Show() is judged when it is called, not when its
  // answer goes out: the last failure arrives after "ad loaded", yet stands because the load was
  // still open when it was asked.
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), (Events{"ad failed to show", "ad loaded", "ad failed to show"})) << "in the order asked";
  m.clock->Advance(10.0);
  EXPECT_EQ(log.Take(), Events{});
}

TEST(AdvertSdk, ALaterLoadReplacesTheAnswerOfAnEarlierOne) {
  AdvertScript script;
  script.interstitialLoad = LoadOutcome::failed;
  ManualSdk m(script);
  AdvertRecorder log;
  InterstitialAdvert interstitial("unit");
  log.Watch(interstitial, "ad");
  interstitial.Load({});
  script.interstitialLoad = LoadOutcome::loaded;
  m.sdk.SetScript(ManualSdk::WithDelay(script));
  m.clock->Advance(0.5);
  // The first load would fail at 1.0 s and this one succeeds at 1.5 s. Only the second answer
  // arrives, so asking again cancels the one pending.
  interstitial.Load({});
  m.clock->Advance(10.0);
  EXPECT_EQ(log.Take(), Events{"ad loaded"});
  EXPECT_TRUE(interstitial.IsLoaded());
}

TEST(AdvertSdk, ABannerShowsItselfOnceLoadedUnlessHiddenAndPaysOnItsFirstShowing) {
  ManualSdk m;
  AdvertRecorder log;
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  BannerAdvert banner("unit", BannerSize::CurrentOrientationAnchoredAdaptive(BannerSize::fullWidth),
                      BannerPosition::bottom);
  log.Watch(banner, "banner");
  EXPECT_EQ(banner.GetHeightInPixels(), 0.0f) << "no size before it has loaded";
  // Hiding before the load is remembered, so the banner loads without showing itself and no paid
  // event is sent.
  banner.Hide();
  banner.Load({});
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), Events{"banner loaded"}) << "a hidden banner has had no impression";
  EXPECT_FALSE(banner.visible());
  EXPECT_EQ(banner.GetWidthInPixels(), 1080.0f) << "full width";
  EXPECT_EQ(banner.GetHeightInPixels(), 168.0f) << "a sixth of its width, in whole density pixels";
  EXPECT_TRUE(m.sdk.visibleBanners().empty());

  banner.Show();
  EXPECT_TRUE(banner.visible());
  ASSERT_EQ(m.sdk.visibleBanners().size(), 1u);
  EXPECT_EQ(m.sdk.visibleBanners()[0].height, 168);
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), Events{"banner paid"});
  banner.Hide();
  banner.Show();
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), Events{}) << "one impression per load";

  // The click goes by the banner's id, taken from the visible list, so the banner has to be on
  // screen. It opens and closes within one delay.
  m.sdk.ClickBanner(m.sdk.visibleBanners()[0].id);
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), (Events{"banner opening", "banner closed"}));
}

TEST(AdvertSdk, AWatchedAdvertStaysUntilTheViewerClosesItAndPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    AdvertKind kind;
    double secondsOnScreen;
    bool closes;
    Events end;
    RewardedShowOutcome script = RewardedShowOutcome::rewardThenClose;
  };
  // Five seconds is the boundary: at 4.5 s an interstitial cannot be closed yet, while a rewarded
  // advert can but gives no reward. At 5.0 s both can be closed, and for the rewarded one the
  // script decides whether and in which order the reward arrives.
  const Case cases[] = {
      {AdvertKind::interstitial, 4.5, false, {}},  // its close button comes with the countdown's end
      {AdvertKind::interstitial, 5.0, true, {"ad closed"}},
      {AdvertKind::rewarded, 4.5, true, {"ad closed"}},  // closed early: no reward
      {AdvertKind::rewarded, 5.0, true, {"ad reward", "ad closed"}},
      {AdvertKind::rewarded, 5.0, true, {"ad closed", "ad reward"}, RewardedShowOutcome::closeThenReward},
      {AdvertKind::rewarded, 5.0, true, {"ad closed"}, RewardedShowOutcome::closeOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.kind == AdvertKind::rewarded ? "rewarded " : "interstitial ")
                                      << c.secondsOnScreen << " s, script " << static_cast<int>(c.script));
    ManualSdk m(Rewarded(c.script));
    // Watched adverts wait for CloseShownAdvert; otherwise the script would close them one delay
    // after opening.
    m.sdk.SetWatched(true);
    AdvertRecorder log;
    InterstitialAdvert interstitial("unit");
    RewardedAdvert rewarded("unit");
    log.Watch(interstitial, "ad");
    log.Watch(rewarded, "ad");
    FullScreenAdvert& advert = c.kind == AdvertKind::interstitial ? static_cast<FullScreenAdvert&>(interstitial)
                                                                  : static_cast<FullScreenAdvert&>(rewarded);
    advert.Load({});
    m.clock->Advance(1.0);
    advert.Show();
    m.clock->Advance(1.0);
    EXPECT_EQ(log.Take(), (Events{"ad loaded", "ad opening", "ad paid"}));
    // The time counts from Show(), and one second of it has already passed: for 4.5 the clock
    // moves 3.5 more.
    m.clock->Advance(c.secondsOnScreen - 1.0);
    ASSERT_TRUE(m.sdk.shownAdvert().has_value());
    EXPECT_EQ(m.sdk.shownAdvert()->kind, c.kind);
    EXPECT_EQ(m.sdk.shownAdvert()->closable, c.closes);
    // pays must be true exactly when the row expects a reward, so at 5.0 s with closeOnly it is
    // still false.
    EXPECT_EQ(m.sdk.shownAdvert()->pays, std::find(c.end.begin(), c.end.end(), "ad reward") != c.end.end())
        << "what the window says closing now gives";
    // A close asked for too early is ignored, and the advert stays on screen.
    m.sdk.CloseShownAdvert();
    EXPECT_EQ(m.sdk.shownAdvert().has_value(), !c.closes);
    m.clock->Advance(1.0);
    EXPECT_EQ(log.Take(), c.end);
    if (!c.closes) {
      m.clock->Advance(100.0);
      EXPECT_TRUE(m.sdk.shownAdvert().has_value()) << "a watched advert does not close by itself";
      EXPECT_EQ(log.Take(), Events{});
    }
  }
}

TEST(AdvertSdk, OnlyOneFullScreenAdvertIsOnScreenAtATime) {
  ManualSdk m;
  m.sdk.SetWatched(true);
  AdvertRecorder log;
  InterstitialAdvert first("unit");
  RewardedAdvert second("unit");
  log.Watch(first, "first");
  log.Watch(second, "second");
  first.Load({});
  second.Load({});
  m.clock->Advance(1.0);
  // The first advert holds the screen from its Show() on, before its opening is sent, so the
  // second is refused although both were asked at the same moment.
  first.Show();
  second.Show();
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), (Events{"first loaded", "second loaded", "first opening", "first paid", "second failed to show"}));
  // A refusal leaves the load unspent, unlike a show that the script makes fail.
  EXPECT_TRUE(second.IsLoaded()) << "the refused advert can still be shown later";
  first.Destroy();
  EXPECT_FALSE(m.sdk.shownAdvert().has_value()) << "a destroyed advert leaves the screen";
  // Destroy() frees the screen at once, so this Show() succeeds with no clock step in between.
  second.Show();
  EXPECT_EQ(m.sdk.shownAdvert()->kind, AdvertKind::rewarded);
}

}  // namespace
}  // namespace platform
