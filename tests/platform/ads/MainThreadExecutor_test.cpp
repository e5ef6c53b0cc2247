/*
 * Checks that work posted to the executor runs on the engine's thread at the start of a frame.
 * Each test attaches an executor to an engine, posts actions that write to a local log, and calls
 * Step to make one frame pass. Comparing the log before and after a Step shows which frame ran an
 * action and in what order. The last test sends an SDK callback down the same path.
 */
#include "platform/ads/MainThreadExecutor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AdvertRecorder.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

using Events = std::vector<std::string>;

// Notes each Update, so a test sees whether posted work ran before the game's frame.
class UpdateNoter : public Behaviour {
 public:
  explicit UpdateNoter(Events& log) : log_(log) {}
  void Update() override { log_.push_back("update"); }

 private:
  Events& log_;
};

TEST(MainThreadExecutor, RunsWhatAnyThreadPostedInOrderAtTheStartOfTheNextFrame) {
  Engine engine;
  Events log;
  engine.activeScene().CreateObject("noter").AddComponent<UpdateNoter>(log);
  MainThreadExecutor executor;
  executor.Attach(engine);
  engine.Step(0.1f);  // the noter starts
  // Drops whatever the first frame logged, so the comparison below covers a single frame.
  log.clear();

  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread poster([&] {
    for (const char* name : {"a", "b", "c"}) {
      // The name is captured by value because the loop variable is gone when the action runs; the
      // literal it points to stays.
      executor.Post([&log, &ranOn, name] {
        log.push_back(name);
        ranOn.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joining first means all three posts are done, so the count is exact and log is not touched by
  // two threads.
  poster.join();
  EXPECT_EQ(executor.pending(), 3u);
  EXPECT_EQ(log, Events{}) << "nothing runs before the frame";
  engine.Step(0.1f);
  EXPECT_EQ(log, (Events{"a", "b", "c", "update"}));
  EXPECT_EQ(ranOn, (std::vector<std::thread::id>{main, main, main}));
}

TEST(MainThreadExecutor, WhatARunningActionPostsWaitsForTheNextFrame) {
  Engine engine;
  Events log;
  MainThreadExecutor executor;
  executor.Attach(engine);
  executor.Post([&] {
    log.push_back("first");
    executor.Post([&log] { log.push_back("second"); });
  });
  engine.Step(0.1f);
  EXPECT_EQ(log, Events{"first"});
  engine.Step(0.1f);
  EXPECT_EQ(log, (Events{"first", "second"}));
}

TEST(MainThreadExecutor, ClearedOrDetachedRunsNothingAndAnEndedOneLeavesTheEngineSound) {
  Engine engine;
  Events log;
  {
    MainThreadExecutor executor;
    executor.Attach(engine);
    executor.Post([&log] { log.push_back("cleared"); });
    executor.Clear();
    engine.Step(0.1f);
    executor.Post([&log] { log.push_back("detached"); });
    executor.Detach();
    engine.Step(0.1f);
    // Detaching keeps the queue: the action is still pending after a frame that did not run it.
    EXPECT_EQ(executor.pending(), 1u);
    // Attached again with two actions waiting, the executor then ends with the block, and the Step
    // after it must run neither.
    executor.Attach(engine);
    executor.Post([&log] { log.push_back("ended"); });
  }
  engine.Step(0.1f);
  EXPECT_EQ(log, Events{});
}

// The whole way of an advert callback: the worker calls the handler, which posts; the game's state
// changes on the main thread in the frame after the clock reached the callback.
TEST(MainThreadExecutor, AnAdvertCallbackReachesTheGameOnlyInTheNextFrame) {
  Engine engine;
  testing::ManualSdk m;
  m.sdk.executor().Attach(engine);
  bool loaded = false;
  std::thread::id ranOn;
  InterstitialAdvert interstitial("unit");
  interstitial.onLoaded().Add([&] {
    AdvertSdk::ExecuteInUpdate([&] {
      loaded = true;
      ranOn = std::this_thread::get_id();
    });
  });
  interstitial.Load({});
  engine.Step(0.1f);
  // ManualSdk sets a delay of one second, so this just reaches the load callback. The handler has
  // only posted by then, which is why loaded is still false.
  m.clock->Advance(1.0);
  EXPECT_FALSE(loaded);
  engine.Step(0.1f);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform
