// The adverts in the whole game, as a player meets them: the main scene over the local advert SDK with
// its real worker thread and a manual clock. Each row is a script for the SDK and what the player does;
// after it come the pacing statics, the hub's advert reactions in order, the hint prompt's status and
// confirm button, the hints used, the hint button's cross and the banners on screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "editor/LevelEditor.h"
#include "platform/ads/AdvertSdk.h"
#include "platform/engine/Time.h"
#include "services/AdMobManager.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

using Calls = std::vector<std::string>;
using platform::AdvertScript;
using platform::InterstitialShowOutcome;
using platform::LoadOutcome;
using platform::RewardedShowOutcome;

// Writes down the hub's advert reactions and passes them on to the real hub.
class ForwardingHub : public AdvertHub {
 public:
  void InterstitialAdClosed() override { Pass("InterstitialAdClosed", &AdvertHub::InterstitialAdClosed); }
  void RewardedAdLoaded() override { Pass("RewardedAdLoaded", &AdvertHub::RewardedAdLoaded); }
  void RewardedAdFailedToLoad() override { Pass("RewardedAdFailedToLoad", &AdvertHub::RewardedAdFailedToLoad); }
  void RewardedAdFailedToShow() override { Pass("RewardedAdFailedToShow", &AdvertHub::RewardedAdFailedToShow); }
  void RewardedAdClosed() override { Pass("RewardedAdClosed", &AdvertHub::RewardedAdClosed); }
  void RewardedAdRewarded() override { Pass("RewardedAdRewarded", &AdvertHub::RewardedAdRewarded); }
  // A question rather than a reaction, so it is passed on without being written to `calls`; with
  // no real hub it answers null.
  AdvertService* HubAdverts() const override { return hub != nullptr ? hub->HubAdverts() : nullptr; }

  // Not owned. It points into the loaded main scene, so `FindObjects` has to set it again after
  // each load of that scene.
  AdvertHub* hub = nullptr;
  Calls calls;

 private:
  // The name is written before the call goes on, so a reaction set off inside another is listed
  // after it. The member pointers name virtual functions of `AdvertHub`, so calling through `hub`
  // reaches the real hub's override and not this class again.
  void Pass(const char* name, void (AdvertHub::*call)()) {
    calls.emplace_back(name);
    if (hub != nullptr) (hub->*call)();
  }
};

// Drives the game for the rows of `kFlows`. The rows' lambdas are not members of the fixture, so
// what they call, including the names taken over from `MainRoadFixture`, has to be public here.
class AdvertFlowsFixture : public test::MainRoadFixture {
 public:
  using MainRoadFixture::gui;
  using MainRoadFixture::Settle;
  using MainRoadFixture::SolveLevel;
  using MainRoadFixture::StartFirstBeginnerLevel;
  // ---- What the player does ----
  // The SDK's callbacks due within `seconds`, then the frame that runs their steps.
  void Ads(double seconds = 1.0) {
    // The clock moves first so that the callbacks are due when the frame runs. One call covers one
    // link of a chain: a request made in that frame is answered only after a further advance,
    // which is why `Ready` calls this twice.
    clock->Advance(seconds);
    Step();
  }
  // Each restart counts as one level start in `levelsSinceLastAd`, unless an interstitial comes
  // first; then the count drops to 0 and rises to 1 once the advert is over.
  void Restart() {
    gui->RestartGameButton();
    Settle();
    gui->RestartGameConfirmed(true);
    Settle();
  }
  void OpenHint() {
    gui->WatchAdButton(true);
    Settle();
  }
  void ConfirmHint() {
    // Calls the handler directly, without looking at whether the confirm button is offered, so a
    // row can confirm while the advert is still loading.
    gui->WatchAdButtonConfirmed(true);
    Settle();
  }
  void WinAndGoOn() {
    SolveLevel();
    Settle();
    ASSERT_EQ(GlobalState::menuState, MenuState::finishMenu);
    gui->NextLevelButton();
    Settle();
  }
  // Goes to the editor and back. The main scene is loaded afresh on return, so the pointers from
  // before the visit are stale until `FindObjects` has run. `inside` runs in the editor, after its
  // banners have been counted.
  void VisitEditor(const std::function<void()>& inside = {}) {
    gui->LoadEditor();
    // The wait is limited to 300 frames, so a scene that never loads fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 300 && platform::SceneManager::GetActiveScene().name() == kMainSceneName; ++i) Step();
    Settle();
    ASSERT_NE(platform::SceneManager::GetActiveScene().name(), kMainSceneName);
    editorBanners = Banners();
    if (inside) inside();
    platform::FindObjectByName("LevelEditor")->GetComponent<LevelEditor>()->ExitEditorConfirmAnimFinished();
    for (int i = 0; i < 300 && platform::SceneManager::GetActiveScene().name() != kMainSceneName; ++i) Step();
    Settle();
    FindObjects();
  }
  int Banners() const { return static_cast<int>(sdk->visibleBanners().size()); }
  // The last advert `seconds` ago.
  void LastAdvertAgo(std::int32_t seconds) {
    // The written value is kept so that `Play` can tell whether the game replaced it. The result
    // may lie before the start of the game: at 12.6 s, 301 seconds ago gives 12 - 301 = -289.
    lastAdTimeSet = static_cast<std::int32_t>(platform::Time::time()) - seconds;
    GlobalState::lastAdTime = lastAdTimeSet;
  }
  // Rows that never call `LastAdvertAgo` are compared with this 0, the value expected to remain
  // when no advert was shown.
  std::int32_t lastAdTimeSet = 0;

  // ---- Set-up ----
  // What the SDK answers; read when the scene loads.
  virtual void Script(AdvertScript& script) {}
  // The SDK has to exist before the scene that uses it loads. Attaching its executor to the engine
  // is what makes the callbacks' steps run within `Step`.
  void BeforeLoad() override {
    AdvertScript script;
    Script(script);
    sdk = std::make_unique<platform::AdvertSdk>(script, clock);
    sdk->executor().Attach(engine);
  }
  // The SDK has a worker thread, so it is shut down before the base fixture takes down the game
  // its callbacks reach.
  void TearDown() override {
    sdk->Shutdown();
    MainRoadFixture::TearDown();
  }
  // The hub's reactions go through `hub`; again after each load of the main scene.
  void FindObjects() {
    // Puts the recording hub between the advert manager and the real one. `calls` is not cleared,
    // so a row's list runs on across an editor visit.
    gui = platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>();
    auto* adverts = platform::FindObjectByName("AdMobManager")->GetComponent<AdMobManager>();
    hub.hub = gui;
    adverts->guiManager = Watched<AdvertHub>(&hub, hub.lifeline);
  }

  // Shared with the SDK and separate from the engine's time: frames stepped by `Settle` bring no
  // advert callback nearer, only `Ads` does.
  std::shared_ptr<platform::ManualAdvertClock> clock = std::make_shared<platform::ManualAdvertClock>();
  std::unique_ptr<platform::AdvertSdk> sdk;
  ForwardingHub hub;
  int editorBanners = -1;
};

// The rows fill this in by position, so a new or moved field means changing every row of `kFlows`.
struct Flow {
  const char* name;
  std::function<void(AdvertScript&)> script;
  std::function<void(AdvertFlowsFixture&)> play;
  // Expected afterwards.
  int levelsSinceLastAd;
  bool adTimeWritten;
  Calls calls;
  // Points to the GUI's own string, so a row holds no copy of the wording. Null skips only the
  // text check: the confirm button, hints and cross are still compared.
  std::string GUIManager::*status;  // null: the prompt was not opened
  bool confirmOffered;
  int hints;  // -1: no level was played, the prompt is not looked at
  bool crossed;
  int banners;
};

// GoogleTest finds this by argument lookup and prints a failing row by its name instead of dumping
// the struct's bytes.
void PrintTo(const Flow& f, std::ostream* out) { *out << f.name; }

class AdvertFlowsTest : public AdvertFlowsFixture, public ::testing::WithParamInterface<Flow> {
 protected:
  void Script(AdvertScript& script) override {
    // Rows with `{}` hold an empty function, and calling that would throw; they keep the default
    // script.
    if (GetParam().script) GetParam().script(script);
  }
};

TEST_P(AdvertFlowsTest, Play) {
  const Flow& f = GetParam();
  FindObjects();
  StepSeconds(2.0f);
  // A failed ASSERT inside a row leaves only its lambda. The checks below still run, so the first
  // failure reported is the one to read.
  f.play(*this);
  EXPECT_EQ(GlobalState::levelsSinceLastAd, f.levelsSinceLastAd);
  if (f.adTimeWritten) {
    EXPECT_NE(GlobalState::lastAdTime, lastAdTimeSet);
    EXPECT_GT(GlobalState::lastAdTime, 0);
  } else {
    EXPECT_EQ(GlobalState::lastAdTime, lastAdTimeSet);
  }
  EXPECT_EQ(hub.calls, f.calls);
  EXPECT_EQ(Banners(), f.banners);
  if (f.hints < 0) return;
  if (f.status != nullptr) {
    EXPECT_EQ(gui->text_gui_ingame_watch_ad->text, gui->*f.status);
  }
  const platform::Button* confirm = gui->inGameHintConfirmButton;
  EXPECT_EQ(confirm->gameObject().activeSelf() && confirm->interactable, f.confirmOffered);
  EXPECT_EQ(GameData::Instance().tipUsed, f.hints);
  EXPECT_EQ(gui->inGameHintCrossImageGO->activeSelf(), f.crossed);
  EXPECT_EQ(gui->inGameHintButton->interactable, !f.crossed);
}

// The SDK ready in the main menu, its banner loaded.
void Ready(AdvertFlowsFixture& t) {
  t.Ads();
  t.Ads();
}

// A level started with its interstitial loaded.
void InLevel(AdvertFlowsFixture& t) {
  // Leaves `levelsSinceLastAd` at 1, the starting point for the counts expected in the rows: one
  // plain restart makes it 2.
  Ready(t);
  t.StartFirstBeginnerLevel();
  t.Ads();
}

const Flow kFlows[] = {
    {"start-up before the editor", {},
     [](AdvertFlowsFixture& t) {
       Ready(t);
       ASSERT_EQ(t.Banners(), 1);
       t.VisitEditor();
       EXPECT_EQ(t.editorBanners, 0) << "the editor's banner loads later";
       t.Ads();
     },
     0, false, {}, nullptr, false, -1, false, 1},
    {"start-up during the editor", {},
     [](AdvertFlowsFixture& t) {
       t.VisitEditor([&t] {
         t.Ads();
         EXPECT_TRUE(GlobalState::adsInitialized);
         t.Ads();
         EXPECT_EQ(t.Banners(), 1) << "the editor's own banner only: no hub, so no main banner";
       });
       t.Ads();
     },
     0, false, {}, nullptr, false, -1, false, 1},
    {"start-up after the editor", {},
     [](AdvertFlowsFixture& t) {
       t.VisitEditor();
       EXPECT_FALSE(GlobalState::adsInitialized);
       Ready(t);
     },
     0, false, {}, nullptr, false, -1, false, 1},
    {"interstitial at the fifth level start", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       // The first start counted 1 and four restarts make it 5. The next restart finds the count
       // at 5 and shows the advert.
       for (int i = 0; i < 4; ++i) t.Restart();
       ASSERT_EQ(GlobalState::levelsSinceLastAd, 5);
       t.Restart();
       EXPECT_EQ(GlobalState::levelsSinceLastAd, 0) << "shown";
       EXPECT_EQ(t.Banners(), 0) << "hidden under it";
       t.Ads(5.0);
     },
     1, true, {"InterstitialAdClosed"}, nullptr, false, 0, false, 1},
    {"interstitial 301 s after the last", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.LastAdvertAgo(301);
       t.Restart();
       t.Ads(5.0);
     },
     1, true, {"InterstitialAdClosed"}, nullptr, false, 0, false, 1},
    {"no interstitial 300 s after the last", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       // The time is checked after the prompt, not here: 296 + 4 = 300 s, which is not yet enough.
       // The count therefore goes on from 1 to 2.
       t.LastAdvertAgo(300 - 4);
       t.Restart();  // four seconds go by in the prompt and the slide-out
       t.Ads(5.0);
     },
     2, false, {}, nullptr, false, 0, false, 1},
    {"interstitial fails to show",
     [](AdvertScript& s) { s.interstitialShow = InterstitialShowOutcome::failedToShow; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       // Set directly to make the advert due without four restarts. A failed show still resets the
       // pacing and goes on through the closed reaction, so the count ends at 0 + 1 = 1.
       GlobalState::levelsSinceLastAd = 5;
       t.Restart();
       t.Ads(5.0);
     },
     1, true, {"InterstitialAdClosed"}, nullptr, false, 0, false, 1},
    {"interstitial closed and failed to show",
     [](AdvertScript& s) { s.interstitialShow = InterstitialShowOutcome::closedThenFailedToShow; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       GlobalState::levelsSinceLastAd = 5;
       t.Restart();
       t.Ads(5.0);
       // Time for a second outcome to arrive. It must not start the level twice: one closed
       // reaction and a count of 1 are expected.
       t.Ads(5.0);
     },
     1, true, {"InterstitialAdClosed"}, nullptr, false, 0, false, 1},
    {"interstitial failed to load", [](AdvertScript& s) { s.interstitialLoad = LoadOutcome::failed; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       // The advert is due but there is none to show, so the level starts at once: no reaction,
       // and the count runs on to 5 + 1 = 6.
       GlobalState::levelsSinceLastAd = 5;
       t.Restart();
     },
     6, false, {}, nullptr, false, 0, false, 1},
    {"interstitial still loading", [](AdvertScript& s) { s.interstitialLoad = LoadOutcome::never; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       GlobalState::levelsSinceLastAd = 5;
       t.Restart();
     },
     6, false, {}, nullptr, false, 0, false, 1},
    {"adverts disabled", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       // With adverts off, the closed reaction still comes and carries the restart on, but nothing
       // is shown: the advert time stays and the count reaches 6.
       GlobalState::adsEnabled = false;
       GlobalState::levelsSinceLastAd = 5;
       t.Restart();
       t.Ads(5.0);
       t.OpenHint();
     },
     6, false, {"InterstitialAdClosed"}, nullptr, false, 0, false, 1},
    {"rewarded hint paid", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       EXPECT_EQ(t.gui->text_gui_ingame_watch_ad->text, t.gui->loadingAdText);
       t.Ads();
       EXPECT_EQ(t.gui->text_gui_ingame_watch_ad->text, t.gui->watchAdText);
       t.ConfirmHint();
       // A rewarded advert resets the interstitial pacing as well, so the count falls from 1 to 0.
       // The reward is reported before the close.
       t.Ads(3.0);
       t.Settle();
     },
     0, true, {"RewardedAdLoaded", "RewardedAdRewarded", "RewardedAdClosed"}, &GUIManager::watchAdText, true, 1,
     true, 1},
    {"rewarded advert closed early", [](AdvertScript& s) { s.rewardedShow = RewardedShowOutcome::closeOnly; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
       // Closing early earns no hint, yet the advert was shown, so the pacing is reset just as for
       // a paid hint.
       t.ConfirmHint();
       t.Ads(3.0);
     },
     0, true, {"RewardedAdLoaded", "RewardedAdClosed"}, &GUIManager::adSkippedText, false, 0, false, 1},
    {"rewarded advert fails to load", [](AdvertScript& s) { s.rewardedLoad = LoadOutcome::failed; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
     },
     1, false, {"RewardedAdFailedToLoad"}, &GUIManager::adLoadFailedText, false, 0, false, 1},
    {"rewarded advert fails to show", [](AdvertScript& s) { s.rewardedShow = RewardedShowOutcome::failedToShow; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
       t.ConfirmHint();
       t.Ads(3.0);
     },
     1, false, {"RewardedAdLoaded", "RewardedAdFailedToShow"}, &GUIManager::adShowFailedText, false, 0, false, 1},
    {"no rewarded advert ready: the hint at once", [](AdvertScript& s) { s.rewardedLoad = LoadOutcome::never; },
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       EXPECT_EQ(t.gui->text_gui_ingame_watch_ad->text, t.gui->loadingAdText);
       t.Ads(10.0);
       // Opening the prompt again must not end the wait: the loading text stays and no reaction is
       // recorded. Confirming then gives the hint without an advert, and the count stays at 1.
       t.OpenHint();  // the request still under way: as it was
       t.ConfirmHint();
     },
     1, false, {}, &GUIManager::loadingAdText, false, 1, true, 1},
    {"start-up never completes", [](AdvertScript& s) { s.init = platform::InitOutcome::never; },
     [](AdvertFlowsFixture& t) {
       // Even ten seconds bring no start-up, so no banner appears, and the prompt reports a failed
       // load without any reaction from the SDK.
       t.Ads(10.0);
       t.StartFirstBeginnerLevel();
       t.OpenHint();
     },
     1, false, {}, &GUIManager::adLoadFailedText, false, 0, false, 0},
    {"one hint per run, kept through the finish", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
       t.ConfirmHint();
       t.Ads(3.0);
       t.SolveLevel();
       t.Settle();
       EXPECT_EQ(GlobalState::menuState, MenuState::finishMenu);
     },
     0, true, {"RewardedAdLoaded", "RewardedAdRewarded", "RewardedAdClosed"}, nullptr, true, 1, true, 1},
    {"a restart frees the hint", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
       t.ConfirmHint();
       t.Ads(3.0);
       // The rewarded advert left the count at 0 and this restart makes it 1. The hint count
       // returns to 0 and the cross goes.
       t.Restart();
     },
     1, true, {"RewardedAdLoaded", "RewardedAdRewarded", "RewardedAdClosed"}, nullptr, false, 0, false, 1},
    {"the next level frees the hint", {},
     [](AdvertFlowsFixture& t) {
       InLevel(t);
       t.OpenHint();
       t.Ads();
       t.ConfirmHint();
       t.Ads(3.0);
       t.WinAndGoOn();
     },
     1, true, {"RewardedAdLoaded", "RewardedAdRewarded", "RewardedAdClosed"}, nullptr, false, 0, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, AdvertFlowsTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& row) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the rest is dropped: "interstitial 301 s after the last"
                           // becomes "interstitial301safterthelast". Row names must still differ
                           // after that.
                           std::string name;
                           for (const char* c = row.param.name; *c != '\0'; ++c) {
                             // The cast matters because `isalnum` is undefined for negative
                             // values, which a plain `char` can hold.
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace tonepath
