/*
 * Checks that YieldCache hands out one shared wait object per duration and that routines can await
 * that object again and again.
 */
#include "core/YieldCache.h"

#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tonepath {
namespace {

TEST(YieldCache, SameDurationGivesTheSameWaitObject) {
  const platform::WaitSeconds& a = YieldCache::GetTimedWait(0.5f);
  const platform::WaitSeconds& b = YieldCache::GetTimedWait(0.5f);
  const platform::WaitSeconds& c = YieldCache::GetTimedWait(0.25f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &c);
  EXPECT_EQ(c.seconds, 0.25f);
  // Adds up to 50 further durations. Callers hold references to earlier waits, so growth must not
  // move them.
  for (int i = 0; i < 50; ++i) YieldCache::GetTimedWait(static_cast<float>(i));
  EXPECT_EQ(&YieldCache::GetTimedWait(0.5f), &a) << "growing the cache keeps earlier objects";
  EXPECT_EQ(&YieldCache::endOfFrameWait(), &YieldCache::endOfFrameWait());
}

class Waiter : public platform::Behaviour {
 public:
  int wakes = 0;
  platform::Routine Twice() {
    co_await YieldCache::GetTimedWait(0.2f);
    ++wakes;
    // Awaits the same cached object as before, so the first wait must leave no elapsed time behind
    // in it. At 0.1 s a frame, each wait takes two frames.
    co_await YieldCache::GetTimedWait(0.2f);
    ++wakes;
  }
};

TEST(YieldCache, ACachedWaitCanBeAwaitedRepeatedly) {
  platform::Engine engine;
  auto& waiter = engine.activeScene().CreateObject("W").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.Twice());
  for (int i = 0; i < 2; ++i) engine.Step(0.1f);
  EXPECT_EQ(waiter.wakes, 1);
  for (int i = 0; i < 2; ++i) engine.Step(0.1f);
  EXPECT_EQ(waiter.wakes, 2);
}

}  // namespace
}  // namespace tonepath
