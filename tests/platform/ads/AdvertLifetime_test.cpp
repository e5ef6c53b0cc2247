// A destroyed, dropped or shut-down advert never calls back, and a handler removed never runs again:
// the game may free what its handlers captured as soon as the call returns.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AdvertRecorder.h"

namespace platform {
namespace {

using testing::AdvertRecorder;
using testing::ManualSdk;
using Events = std::vector<std::string>;

TEST(AdvertLifetime, AnAdvertEndedWithCallbacksDueAnswersSafelyAndNeverCallsBack) {
  enum class End { destroyed, dropped, sdkShutDown };
  struct Case {
    const char* name;
    End end;
    // Loaded and shown before the end, so that opening and the close are due.
    bool shown;
  };
  const Case cases[] = {
      {"destroyed while loading", End::destroyed, false},
      {"dropped while loading", End::dropped, false},
      {"sdk shut down while loading", End::sdkShutDown, false},
      {"destroyed while showing", End::destroyed, true},
      {"dropped while showing", End::dropped, true},
      {"sdk shut down while showing", End::sdkShutDown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualSdk m;
    AdvertRecorder log;
    auto rewarded = std::make_unique<RewardedAdvert>("unit");
    auto banner = std::make_unique<BannerAdvert>("unit", BannerSize::Standard(), BannerPosition::bottom);
    log.Watch(*rewarded, "rewarded");
    log.Watch(*banner, "banner");
    rewarded->Load({});
    banner->Load({});
    if (c.shown) {
      m.clock->Advance(1.0);
      ASSERT_EQ(log.Take(), (Events{"rewarded loaded", "banner loaded", "banner paid"}));
      rewarded->Show();
      banner->Hide();
      banner->Show();
      banner->Load({});
    }
    switch (c.end) {
      case End::destroyed:
        rewarded->Destroy();
        banner->Destroy();
        break;
      case End::dropped:
        rewarded.reset();
        banner.reset();
        break;
      case End::sdkShutDown:
        m.sdk.Shutdown();
        break;
    }
    m.clock->Advance(100.0);
    EXPECT_EQ(log.Take(), Events{});
    if (rewarded) {
      EXPECT_FALSE(rewarded->IsLoaded());
      rewarded->Load({});
      rewarded->Show();
      EXPECT_FALSE(rewarded->IsLoaded());
    }
    if (banner) {
      EXPECT_FALSE(banner->visible());
      EXPECT_EQ(banner->GetHeightInPixels(), 0.0f);
      EXPECT_EQ(banner->GetWidthInPixels(), 0.0f);
      banner->Load({});
      banner->Show();
    }
    EXPECT_TRUE(m.sdk.visibleBanners().empty());
    m.clock->Advance(100.0);
    EXPECT_EQ(log.Take(), Events{});
  }
}

TEST(AdvertLifetime, ARemovedHandlerIsNeverCalledAndOthersStill) {
  ManualSdk m;
  AdvertRecorder log;
  InterstitialAdvert interstitial("unit");
  const int first = interstitial.onLoaded().Add([&log] { log.Note("first"); });
  interstitial.onLoaded().Add([&log] { log.Note("second"); });
  EXPECT_EQ(interstitial.onLoaded().Add(nullptr), 0) << "an empty handler is not added";
  interstitial.Load({});
  interstitial.onLoaded().Remove(first);
  interstitial.onLoaded().Remove(first);  // twice is harmless
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), Events{"second"});
}

TEST(AdvertLifetime, HandlersMayRemoveThemselvesOrDestroyTheirAdvertFromTheCallback) {
  ManualSdk m;
  AdvertRecorder log;
  RewardedAdvert rewarded("unit");
  int self = 0;
  self = rewarded.onLoaded().Add([&] {
    log.Note("self");
    rewarded.onLoaded().Remove(self);
  });
  // Removed by the handler before it: never called.
  int later = 0;
  rewarded.onLoaded().Add([&] { rewarded.onLoaded().Remove(later); });
  later = rewarded.onLoaded().Add([&log] { log.Note("later"); });
  rewarded.onOpening().Add([&] {
    log.Note("opening");
    rewarded.Destroy();
  });
  rewarded.onPaid().Add([&log](const AdvertValue&) { log.Note("paid"); });
  rewarded.Load({});
  m.clock->Advance(1.0);
  rewarded.Load({});
  m.clock->Advance(1.0);
  EXPECT_EQ(log.Take(), Events{"self"});
  EXPECT_EQ(rewarded.onLoaded().count(), 1);
  rewarded.Show();
  m.clock->Advance(10.0);
  EXPECT_EQ(log.Take(), Events{"opening"}) << "paid came after the destroy";
}

// A handler running on the worker while the main thread removes it: Remove returns only once it has
// finished, so what it reads may be freed right after. The sanitizers see any overlap.
TEST(AdvertLifetime, RemoveWaitsForTheHandlerThatIsRunning) {
  ManualSdk m;
  InterstitialAdvert interstitial("unit");
  auto captured = std::make_unique<std::string>("still here");
  std::promise<void> inside;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> finished = false;
  std::string read;
  const int id = interstitial.onLoaded().Add([&, text = captured.get(), released] {
    inside.set_value();
    released.wait();
    read = *text;
    finished = true;
  });
  interstitial.Load({});
  std::thread clock([&m] { m.clock->Advance(1.0); });
  inside.get_future().wait();
  std::promise<void> removing;
  std::thread remover([&] {
    removing.set_value();
    interstitial.onLoaded().Remove(id);
    EXPECT_TRUE(finished) << "Remove returned while the handler ran";
    captured.reset();
  });
  removing.get_future().wait();
  release.set_value();
  remover.join();
  clock.join();
  EXPECT_EQ(read, "still here");
}

// Loads, shows and destroys from the main thread while the worker answers at once on real time: no
// handler may start after its advert's Destroy has returned.
TEST(AdvertLifetime, NoHandlerRunsAfterDestroyUnderRealTime) {
  AdvertScript script;
  script.delaySeconds = 0.0;
  AdvertSdk sdk(script);
  std::atomic<int> late = 0;
  std::atomic<int> calls = 0;
  for (int i = 0; i < 200; ++i) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    auto note = [ended, &late, &calls] {
      ++calls;
      if (*ended) ++late;
    };
    auto rewarded = std::make_unique<RewardedAdvert>("unit");
    rewarded->onLoaded().Add(note);
    rewarded->onOpening().Add(note);
    rewarded->onClosed().Add(note);
    rewarded->onPaid().Add([note](const AdvertValue&) { note(); });
    // Every fourth one loads before it is shown, so that shows race the destroy too.
    std::promise<void> loaded;
    if (i % 4 == 0) rewarded->onLoaded().Add([&loaded] { loaded.set_value(); });
    rewarded->Load({});
    if (i % 4 == 0) {
      ASSERT_EQ(loaded.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
    rewarded->Show();
    if (i % 2 == 0) {
      rewarded->Destroy();
    } else {
      rewarded.reset();
    }
    *ended = true;
  }
  sdk.Shutdown();
  EXPECT_EQ(late, 0);
  EXPECT_GE(calls, 50) << "every fourth advert answered at least once";
}

TEST(AdvertLifetime, ShutdownJoinsTheWorkerAndDropsWhatWasDue) {
  AdvertScript script;
  script.delaySeconds = 3600.0;
  AdvertRecorder log;
  {
    AdvertSdk sdk(script);
    InterstitialAdvert interstitial("unit");
    log.Watch(interstitial, "ad");
    AdvertSdk::Initialize([&log](const AdvertInitStatus&) { log.Note("ready"); });
    interstitial.Load({});
    sdk.Shutdown();
    EXPECT_EQ(AdvertSdk::Current(), nullptr);
    sdk.Shutdown();  // once is enough
    EXPECT_FALSE(interstitial.IsLoaded());
  }
  EXPECT_EQ(log.Take(), Events{});
  AdvertSdk next;
  EXPECT_EQ(AdvertSdk::Current(), &next) << "a new SDK may start after the first has shut down";
}

}  // namespace
}  // namespace platform
