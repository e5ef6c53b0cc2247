// The main scene's advert objects over the local advert SDK, with its real worker thread and a manual
// clock: what each callback writes and which hub reaction it calls, on the game thread in the frame
// after it arrived, and what happens when the hub or the advert object goes while a callback is due.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "platform/ads/AdvertSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/AdMobInit.h"
#include "services/AdMobManager.h"
#include "tests/services/ServicesFixture.h"

namespace tonepath {
namespace {

using platform::AdvertScript;
using Calls = std::vector<std::string>;

// A hub that writes down its reactions, in a log that outlives it; its adverts are the scene's
// AdMobManager.
class RecordingHub : public platform::Behaviour, public AdvertHub {
 public:
  // Each reaction writes through the log without a null test, so the log must be set before a
  // callback or a show can reach this hub.
  void InterstitialAdClosed() override { log->push_back("InterstitialAdClosed"); }
  void RewardedAdLoaded() override { log->push_back("RewardedAdLoaded"); }
  void RewardedAdFailedToLoad() override { log->push_back("RewardedAdFailedToLoad"); }
  void RewardedAdFailedToShow() override { log->push_back("RewardedAdFailedToShow"); }
  void RewardedAdClosed() override {
    // The flag is read at the moment of closing, so the entry shows which came first. If the
    // reward arrives after the close, the log says unpaid even though rewardEarned ends up true.
    log->push_back(GlobalState::rewardEarned ? "RewardedAdClosed(paid)" : "RewardedAdClosed(unpaid)");
  }
  void RewardedAdRewarded() override { log->push_back("RewardedAdRewarded"); }
  AdvertService* HubAdverts() const override { return adverts; }

  // Not owned. It is filled in once the manager exists, which in both scene makers is after this
  // hub was added.
  AdvertService* adverts = nullptr;
  // Not owned; it points at the fixture's list, which tests still read after the hub's object is
  // destroyed.
  Calls* log = nullptr;
};

// Tests call Start themselves instead of relying on SetUp, because the SDK takes its script when
// it is built and the script differs from test to test.
class AdvertObjectsTest : public test::ServicesFixture {
 protected:
  // Builds the SDK on the manual clock, ties its executor to the engine's frames, then loads a
  // scene with a hub and a manager that refer to each other.
  void Start(const AdvertScript& script = {}) {
    sdk = std::make_unique<platform::AdvertSdk>(script, clock);
    // Without this link the steps posted by SDK callbacks would have no frame to run in, and the
    // state the tests read would stay as it was.
    sdk->executor().Attach(engine);
    engine.RegisterScene("Other", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
    Load([this](platform::Scene& scene) {
      platform::GameObject& hubObject = scene.CreateObject("GUIManager");
      hubObject.SetTag("GameCanvas");
      hub = &hubObject.AddComponent<RecordingHub>();
      manager = &scene.CreateObject("AdMobManager").AddComponent<AdMobManager>();
      hub->adverts = manager;
      hub->log = &calls;
      // The reference carries the hub's lifeline, so it reads as null once the hub is destroyed
      // and the manager needs no notice of that.
      manager->guiManager = Watched<AdvertHub>(hub, hub->lifeline);
    });
    // Banner and interstitial calls do nothing while this is false, so tests that need it off
    // clear it after Start.
    GlobalState::adsEnabled = true;
  }
  // The body runs before the members and the base fixture are destroyed, so the SDK is shut down
  // while the clock, the log and the engine still exist. The pointer is null if Start was not
  // called.
  ~AdvertObjectsTest() override {
    if (sdk) sdk->Shutdown();
  }
  // The SDK's callbacks due within `seconds`, then the frame whose start runs their steps.
  void Wait(double seconds = 1.0) {
    // Advancing the clock makes the callbacks due and posts their steps; the frame then runs them.
    // The frame lasts zero seconds, so waiting does not move the game time that ends up in
    // lastAdTime.
    clock->Advance(seconds);
    engine.Step(0.0f);
  }
  int VisibleBanners() const { return static_cast<int>(sdk->visibleBanners().size()); }
  // LoadScene only asks for the change, which takes place in the next frame, hence the step.
  void LoadOtherScene() {
    engine.LoadScene("Other");
    engine.Step(0.0f);
  }

  // Shared with the SDK, so the test can move the same clock the SDK waits on.
  std::shared_ptr<platform::ManualAdvertClock> clock = std::make_shared<platform::ManualAdvertClock>();
  std::unique_ptr<platform::AdvertSdk> sdk;
  Calls calls;
  // This and the manager belong to the loaded scene. They dangle once that scene goes, until a
  // scene maker sets them again.
  RecordingHub* hub = nullptr;
  AdMobManager* manager = nullptr;
};

// A parameterised case is named by its words run together.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& row) {
  // GoogleTest refuses spaces in case names, so "failed to load" becomes "failedtoload". Names
  // must still differ after this, since duplicates are refused too.
  std::string name;
  for (const char* c = row.param.name; *c != '\0'; ++c) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
  }
  return name;
}

// ---- Interstitial ----

struct NoShowCase {
  const char* name;
  platform::LoadOutcome load;
  // Whether an interstitial is requested at all before the show.
  bool request;
  // Applied after the load has had its time, so it affects the show and not the request.
  bool adsEnabled;
};

// GoogleTest finds this by argument type and prints the case name in a failure; otherwise it would
// dump the struct's bytes.
void PrintTo(const NoShowCase& c, std::ostream* out) { *out << c.name; }

class InterstitialNotShownTest : public AdvertObjectsTest, public ::testing::WithParamInterface<NoShowCase> {};

// Four ways to have no interstitial to show. In each the hub must be told to go on straight away,
// and the state that spaces adverts must stay untouched.
TEST_P(InterstitialNotShownTest, TheFlowGoesOnAtOnceAndThePacingIsKept) {
  AdvertScript script;
  script.interstitialLoad = GetParam().load;
  Start(script);
  if (GetParam().request) manager->RequestInterstitial();
  Wait();
  // In the "adverts disabled" row the advert has loaded by now, so this flag alone keeps it from
  // being shown.
  GlobalState::adsEnabled = GetParam().adsEnabled;
  // A real show would write 0 here, the current game time to lastAdTime and false to
  // interstitialCloseHandled. The values 3, 7 and true therefore reveal any such write.
  GlobalState::levelsSinceLastAd = 3;
  GlobalState::lastAdTime = 7;
  GlobalState::interstitialCloseHandled = true;
  manager->ShowInterstitial();
  // No frame is stepped between the show and this check, so the reaction must come from inside
  // ShowInterstitial.
  EXPECT_EQ(calls, Calls{"InterstitialAdClosed"}) << "continued at once, in the same frame";
  EXPECT_EQ(GlobalState::levelsSinceLastAd, 3);
  EXPECT_EQ(GlobalState::lastAdTime, 7);
  EXPECT_TRUE(GlobalState::interstitialCloseHandled);
  Wait(10.0);
  EXPECT_EQ(calls, Calls{"InterstitialAdClosed"}) << "and nothing comes later";
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialNotShownTest,
                         ::testing::Values(NoShowCase{"none requested", platform::LoadOutcome::loaded, false, true},
                                           NoShowCase{"still loading", platform::LoadOutcome::never, true, true},
                                           NoShowCase{"failed to load", platform::LoadOutcome::failed, true, true},
                                           NoShowCase{"adverts disabled", platform::LoadOutcome::loaded, true, false}),
                         CaseName<NoShowCase>);

struct CloseCase {
  const char* name;
  platform::InterstitialShowOutcome outcome;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class InterstitialClosedTest : public AdvertObjectsTest, public ::testing::WithParamInterface<CloseCase> {};

// However the show ends, the flow must continue once and the banner return once, even when the SDK
// reports both a close and a failure for the same show.
TEST_P(InterstitialClosedTest, OneContinuationAndOneBannerShowPerShow) {
  AdvertScript script;
  script.interstitialShow = GetParam().outcome;
  Start(script);
  manager->RequestBannerAd();
  manager->RequestInterstitial();
  // The request closes the gate, and the load callback opens it again in a later frame.
  EXPECT_FALSE(GlobalState::interstitialRequestAllowed);
  Wait();
  EXPECT_TRUE(GlobalState::interstitialRequestAllowed) << "loaded";
  ASSERT_TRUE(manager->InterstitialAdIsReadyToView());
  EXPECT_EQ(VisibleBanners(), 1);
  EXPECT_GT(manager->bannerHeightPixels, 0.0f);

  GlobalState::levelsSinceLastAd = 5;
  // Cleared by hand, because the load has already set it. Its being true at the end then proves
  // that the end of the show set it.
  GlobalState::interstitialRequestAllowed = false;
  // The step is the difference to the time already passed, so game time lands on 312.7 and the
  // whole seconds stored are 312.
  engine.Step(312.7f - platform::Time::time());
  // Hidden before the show, so a visible banner afterwards can only come from the handling of the
  // close.
  manager->HideBanner();
  manager->ShowInterstitial();
  EXPECT_EQ(GlobalState::lastAdTime, 312) << "whole seconds, the fraction dropped";
  EXPECT_EQ(GlobalState::levelsSinceLastAd, 0);
  EXPECT_FALSE(GlobalState::interstitialCloseHandled);
  EXPECT_TRUE(calls.empty()) << "the flow waits for the advert";
  Wait(5.0);
  EXPECT_EQ(calls, Calls{"InterstitialAdClosed"});
  EXPECT_TRUE(GlobalState::interstitialCloseHandled);
  EXPECT_TRUE(GlobalState::interstitialRequestAllowed);
  EXPECT_FALSE(manager->InterstitialAdIsReadyToView()) << "destroyed after its show";
  EXPECT_EQ(VisibleBanners(), 1) << "the banner is back";
  // Hidden once more, so that a repeated close handling would show up as a count of 1.
  manager->HideBanner();
  Wait(5.0);
  EXPECT_EQ(calls, Calls{"InterstitialAdClosed"});
  EXPECT_EQ(VisibleBanners(), 0) << "a late second event shows the banner no second time";
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialClosedTest,
                         ::testing::Values(CloseCase{"closed", platform::InterstitialShowOutcome::closed},
                                           CloseCase{"failed to show", platform::InterstitialShowOutcome::failedToShow},
                                           CloseCase{"closed then failed to show",
                                                     platform::InterstitialShowOutcome::closedThenFailedToShow}),
                         CaseName<CloseCase>);

// The adverts are compared by address. One that never loads is replaced by the next request, while
// a loaded one survives it as the same object.
TEST_F(AdvertObjectsTest, ARequestKeepsAReadyInterstitialAndReplacesOneThatIsNot) {
  AdvertScript script;
  script.interstitialLoad = platform::LoadOutcome::never;
  Start(script);
  manager->RequestInterstitial();
  platform::InterstitialAdvert* loading = manager->interstitialAd.get();
  script.interstitialLoad = platform::LoadOutcome::loaded;
  // The second request runs under a script that loads, so the advert that replaces the stuck one
  // can become ready.
  sdk->SetScript(script);
  manager->RequestInterstitial();
  EXPECT_NE(manager->interstitialAd.get(), loading);
  Wait();
  ASSERT_TRUE(manager->InterstitialAdIsReadyToView());
  platform::InterstitialAdvert* ready = manager->interstitialAd.get();
  manager->RequestInterstitial();
  EXPECT_EQ(manager->interstitialAd.get(), ready);
  EXPECT_TRUE(manager->InterstitialAdIsReadyToView());
}

TEST_F(AdvertObjectsTest, BannerAndInterstitialOperationsWaitForAdvertsToBeEnabled) {
  Start();
  // Start has just enabled adverts, so the flag must be cleared after it.
  GlobalState::adsEnabled = false;
  manager->RequestBannerAd();
  manager->RequestInterstitial();
  manager->ShowBanner();
  manager->DestroyInterstitial();
  EXPECT_EQ(manager->bannerView, nullptr);
  EXPECT_EQ(manager->interstitialAd, nullptr);
  // Made with the flag still false, which shows that this request ignores it.
  manager->RequestAndLoadRewardedAd();
  Wait();
  EXPECT_TRUE(manager->RewardedAdIsReadyToView()) << "the rewarded advert does not ask";
  EXPECT_EQ(VisibleBanners(), 0);
}

// ---- Rewarded ----

struct RewardedCase {
  const char* name;
  platform::LoadOutcome load;
  platform::RewardedShowOutcome show;
  // The whole log expected, in order, starting with the result of the load.
  Calls calls;
  // The value of rewardEarned after every event has run, not at the moment of closing.
  bool earned;
  bool paced;  // lastAdTime and levelsSinceLastAd written
};

void PrintTo(const RewardedCase& c, std::ostream* out) { *out << c.name; }

class RewardedTest : public AdvertObjectsTest, public ::testing::WithParamInterface<RewardedCase> {};

// Each row runs one rewarded advert from request to final event and checks the log, the reward
// flag, the request gate and the pacing values.
TEST_P(RewardedTest, EachEventReallowsARequestAndReachesTheHub) {
  const RewardedCase& c = GetParam();
  AdvertScript script;
  script.rewardedLoad = c.load;
  script.rewardedShow = c.show;
  Start(script);
  manager->ShowRewardedAd();  // before any request: nothing
  // Game time becomes 40.9, which the rows that write the pacing must store as 40.
  engine.Step(40.9f);
  // The rows that must not write the pacing expect this 2 and the 1 below back unchanged; the
  // others expect 0 and 40.
  GlobalState::levelsSinceLastAd = 2;
  GlobalState::lastAdTime = 1;
  GlobalState::rewardedRequestAllowed = false;
  manager->RequestAndLoadRewardedAd();
  Wait();
  EXPECT_TRUE(GlobalState::rewardedRequestAllowed);
  // False in the "failed to load" row, which skips the show and so logs nothing but the load
  // failure.
  if (manager->RewardedAdIsReadyToView()) {
    // Cleared again after the load opened it, so the later check tests the events of the show.
    GlobalState::rewardedRequestAllowed = false;
    manager->ShowRewardedAd();
    EXPECT_FALSE(manager->RewardedAdIsReadyToView()) << "shown";
    Wait(3.0);
  }
  EXPECT_EQ(calls, c.calls);
  EXPECT_TRUE(GlobalState::rewardedRequestAllowed);
  // In "closed then paid" the log has an unpaid close, yet this is true, because the reward step
  // ran after the close step.
  EXPECT_EQ(GlobalState::rewardEarned, c.earned);
  // Pacing follows the show and not the reward: "closed early" earns nothing but still expects 40
  // and 0, while "failed to show" keeps 1 and 2.
  EXPECT_EQ(GlobalState::lastAdTime, c.paced ? 40 : 1);
  EXPECT_EQ(GlobalState::levelsSinceLastAd, c.paced ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedTest,
    ::testing::Values(
        RewardedCase{"paid then closed", platform::LoadOutcome::loaded, platform::RewardedShowOutcome::rewardThenClose,
                     {"RewardedAdLoaded", "RewardedAdRewarded", "RewardedAdClosed(paid)"}, true, true},
        RewardedCase{"closed then paid", platform::LoadOutcome::loaded, platform::RewardedShowOutcome::closeThenReward,
                     {"RewardedAdLoaded", "RewardedAdClosed(unpaid)", "RewardedAdRewarded"}, true, true},
        RewardedCase{"closed early", platform::LoadOutcome::loaded, platform::RewardedShowOutcome::closeOnly,
                     {"RewardedAdLoaded", "RewardedAdClosed(unpaid)"}, false, true},
        RewardedCase{"failed to show", platform::LoadOutcome::loaded, platform::RewardedShowOutcome::failedToShow,
                     {"RewardedAdLoaded", "RewardedAdFailedToShow"}, false, false},
        RewardedCase{"failed to load", platform::LoadOutcome::failed, platform::RewardedShowOutcome::rewardThenClose,
                     {"RewardedAdFailedToLoad"}, false, false}),
                         CaseName<RewardedCase>);

TEST_F(AdvertObjectsTest, ACallbackChangesNothingBeforeTheNextFrame) {
  Start();
  manager->RequestAndLoadRewardedAd();
  // Only the clock moves here. The SDK has finished loading, but the step that writes game state
  // still waits for a frame.
  clock->Advance(1.0);
  EXPECT_TRUE(manager->RewardedAdIsReadyToView()) << "the SDK's own flag";
  EXPECT_FALSE(GlobalState::rewardedRequestAllowed);
  EXPECT_TRUE(calls.empty());
  engine.Step(0.0f);
  EXPECT_TRUE(GlobalState::rewardedRequestAllowed);
  EXPECT_EQ(calls, Calls{"RewardedAdLoaded"});
}

// ---- Lifetime ----

TEST_F(AdvertObjectsTest, StepsDueWhenTheSceneGoesAreDropped) {
  Start();
  manager->RequestBannerAd();
  manager->RequestInterstitial();
  manager->RequestAndLoadRewardedAd();
  clock->Advance(1.0);  // every step posted; the next frame loads the other scene first
  // The manager is destroyed by the load before its posted steps get their turn, so none of them
  // may write the flags checked next.
  LoadOtherScene();
  EXPECT_FALSE(GlobalState::rewardedRequestAllowed);
  EXPECT_FALSE(GlobalState::interstitialRequestAllowed);
  EXPECT_EQ(VisibleBanners(), 0) << "the banner went with its object";
  // Gives later callbacks time to arrive for objects that no longer exist.
  Wait(10.0);
}

TEST_F(AdvertObjectsTest, DestroyingTheObjectEndsItsAdverts) {
  AdvertScript script;
  script.rewardedLoad = platform::LoadOutcome::loaded;
  Start(script);
  manager->RequestBannerAd();
  // The banner finishes loading first, so there is something on screen for the destruction to
  // remove.
  Wait();
  ASSERT_EQ(VisibleBanners(), 1);
  manager->RequestAndLoadRewardedAd();
  manager->RequestInterstitial();
  // The clock has not moved since the two requests above, so both adverts are still loading when
  // their owner goes.
  platform::Destroy(manager->gameObject());
  engine.Step(0.0f);
  EXPECT_EQ(VisibleBanners(), 0);
  // Both loads would come due in this time; neither may reach the hub or open a request gate.
  Wait(10.0);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(GlobalState::rewardedRequestAllowed);
  EXPECT_FALSE(GlobalState::interstitialRequestAllowed);
}

TEST_F(AdvertObjectsTest, AGoneHubCountsAsNone) {
  Start();
  manager->RequestAndLoadRewardedAd();
  clock->Advance(1.0);
  // The load step is already posted, and destruction waits for the end of the frame, so the hub
  // still hears of this load.
  platform::Destroy(hub->gameObject());
  engine.Step(0.0f);  // destroyed at the end of this frame, after its step ran
  EXPECT_EQ(calls, Calls{"RewardedAdLoaded"});
  // The object is gone, so the fixture's plain pointer is cleared; the manager's watched reference
  // turns null by itself.
  hub = nullptr;
  // Reset so that the check after the show proves the callbacks still open the gate without a hub.
  GlobalState::rewardedRequestAllowed = false;
  manager->ShowRewardedAd();
  Wait(3.0);
  EXPECT_TRUE(GlobalState::rewardEarned) << "the statics are still written";
  EXPECT_TRUE(GlobalState::rewardedRequestAllowed);
  // Sets a continuation that only a hub could carry out. The call that follows has to return
  // without one.
  GlobalState::afterInterstitial = AfterInterstitial::NextGame;
  manager->ShowInterstitial();  // nothing ready, and no hub to continue
}

// ---- Start-up ----

class AdvertStartupTest : public AdvertObjectsTest {
 protected:
  // Loads a scene that also holds the start-up object, in place of the one Start loaded, and
  // points hub and manager at the new objects. A second call registers and loads the same scene
  // again.
  AdMobInit* AddStartup() {
    engine.RegisterScene("WithStartup", [this](platform::Scene& scene) {
      made = &scene.CreateObject("AdMobInit").AddComponent<AdMobInit>();
      platform::GameObject& hubObject = scene.CreateObject("GUIManager");
      hubObject.SetTag("GameCanvas");
      hub = &hubObject.AddComponent<RecordingHub>();
      manager = &scene.CreateObject("AdMobManager").AddComponent<AdMobManager>();
      hub->adverts = manager;
      hub->log = &calls;
      manager->guiManager = Watched<AdvertHub>(hub, hub->lifeline);
    });
    engine.LoadScene("WithStartup");
    engine.Step(0.0f);  // awake and started
    // On a second call this is the copy that removes itself, so the test that calls twice keeps
    // the first pointer and ignores this one.
    return made;
  }

  AdMobInit* made = nullptr;
};

TEST_F(AdvertStartupTest, CompletionAllowsRequestsAndAsksTheFoundHubForTheBanner) {
  Start();
  AdMobInit* init = AddStartup();
  ASSERT_EQ(AdMobInit::Instance(), init);
  EXPECT_EQ(AdvertStartupService::Instance(), init);
  // Read before the clock moves, so the configuration must be in place before the SDK reports
  // completion.
  const platform::AdvertRequestConfiguration configuration = platform::AdvertSdk::GetRequestConfiguration();
  EXPECT_EQ(configuration.childDirected, platform::ChildDirectedTag::unspecified);
  EXPECT_EQ(configuration.testDeviceIds, std::vector<std::string>{platform::kSimulatorTestDeviceId});
  EXPECT_TRUE(platform::AdvertSdk::appPauseOnBackground());

  clock->Advance(1.0);
  EXPECT_FALSE(GlobalState::adsInitialized) << "not before the next frame";
  engine.Step(0.0f);
  EXPECT_TRUE(GlobalState::adsInitialized);
  EXPECT_TRUE(GlobalState::interstitialRequestAllowed);
  EXPECT_TRUE(GlobalState::rewardedRequestAllowed);
  EXPECT_EQ(manager->bannerView, nullptr) << "no hub known yet: no banner";

  // The hub is looked up only on request, by its GameCanvas tag; until then the reference is
  // empty.
  init->FindGUIManager();
  EXPECT_EQ(init->guiManager.get(), hub);
  // Completion has already run once without a hub, so its step is called directly to run again
  // with one.
  init->AdsInitializedMainThread();
  Wait();
  EXPECT_EQ(VisibleBanners(), 1);
}

TEST_F(AdvertStartupTest, ALaterMainSceneBringsACopyThatRemovesItselfAndStartsNothing) {
  Start();
  AdMobInit* first = AddStartup();
  first->FindGUIManager();
  Wait();
  ASSERT_TRUE(GlobalState::adsInitialized);
  // Cleared by hand, so a second start-up by the copy would be seen setting it again.
  GlobalState::adsInitialized = false;
  AddStartup();  // the scene again: its copy goes, the first one stays
  engine.Step(0.0f);
  EXPECT_EQ(AdMobInit::Instance(), first);
  EXPECT_EQ(platform::FindObjectsOfType<AdMobInit>().size(), 1u);
  // The start-up object outlives the scene but its hub does not, so the watched reference reads
  // null until the next search.
  EXPECT_EQ(first->guiManager.get(), nullptr) << "the earlier hub went with its scene";
  Wait(10.0);
  EXPECT_FALSE(GlobalState::adsInitialized) << "no second start-up";

  first->FindGUIManager();
  EXPECT_EQ(first->guiManager.get(), hub) << "the hub of the scene now loaded";
  LoadOtherScene();
  EXPECT_EQ(platform::FindGameObjectWithTag("GameCanvas"), nullptr);
  first->FindGUIManager();
  EXPECT_EQ(first->guiManager.get(), nullptr) << "kept, and that hub is gone";
}

TEST_F(AdvertStartupTest, ACompletionDueWhenTheHubGoesRequestsNoBanner) {
  Start();
  AdMobInit* init = AddStartup();
  init->FindGUIManager();
  clock->Advance(1.0);
  // The start-up object survives the load, so its step still runs and sets adsInitialized, but by
  // then its hub reference is null.
  LoadOtherScene();  // the hub and its adverts go before the step runs
  EXPECT_TRUE(GlobalState::adsInitialized);
  EXPECT_EQ(VisibleBanners(), 0);
  EXPECT_EQ(AdMobInit::Instance(), init) << "it survives the load";
}

TEST_F(AdvertStartupTest, TheInstanceGoesWithItsObject) {
  Start();
  AdMobInit* init = AddStartup();
  // The clock has not advanced since start-up, so the completion is still pending when the object
  // goes.
  platform::Destroy(init->gameObject());
  engine.Step(0.0f);
  EXPECT_EQ(AdMobInit::Instance(), nullptr);
  EXPECT_EQ(AdvertStartupService::Instance(), nullptr);
  Wait(10.0);
  EXPECT_FALSE(GlobalState::adsInitialized) << "its completion was dropped";
}

}  // namespace
}  // namespace tonepath
