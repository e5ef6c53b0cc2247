/*
 * Checks the queue that carries actions from other threads to the main thread. RunOnMainThread
 * appends an action and raises hasPending; a frame of the engine, or a direct Drain, runs what is
 * queued in posting order. Queue, flag and instance pointer are static and shared by all tests, so
 * the fixture empties the queue before and after each one. Two tests post from several threads,
 * one with the posts finished before the frame and one with frames running meanwhile.
 */
#include "core/ThreadDispatcher.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tonepath {
namespace {

class ThreadDispatcherTest : public ::testing::Test {
 protected:
  ThreadDispatcherTest() { ThreadDispatcher::Drain(); }
  ~ThreadDispatcherTest() override {
    // An action that threw can leave others queued with the flag down, and Drain would then pass
    // them over. Raising the flag makes it run them.
    ThreadDispatcher::hasPending = true;
    ThreadDispatcher::Drain();
  }
};

TEST_F(ThreadDispatcherTest, ActionsPostedFromOtherThreadsRunOnTheMainThreadInTheNextFrame) {
  platform::Engine engine;
  auto& dispatcher = engine.activeScene().CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
  EXPECT_EQ(ThreadDispatcher::instance, &dispatcher);

  constexpr int kThreads = 8;
  constexpr int kPerThread = 250;
  const std::thread::id mainThread = std::this_thread::get_id();
  int ran = 0;  // touched only on the main thread, so no lock
  bool allOnMain = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        ThreadDispatcher::RunOnMainThread([&] {
          ++ran;
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(ran, 0) << "nothing runs before the frame";
  engine.Step(1.0f / 30.0f);
  // One frame must run the whole backlog of 8 * 250 = 2000 actions, not one action per frame.
  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_TRUE(allOnMain);
  EXPECT_FALSE(ThreadDispatcher::hasPending);
}

TEST_F(ThreadDispatcherTest, PostsThatArriveWhileFramesDrainAreNeitherLostNorRunTwice) {
  platform::Engine engine;
  engine.activeScene().CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  // Starts at -1 so that each thread's first post, i = 0, meets the check lastSeen == i - 1.
  std::vector<int> lastSeen(kThreads, -1);  // main thread only
  bool inOrder = true;
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Takes t and i by value, because the action runs later, when the loop has moved on.
        ThreadDispatcher::RunOnMainThread([&, t, i] {
          inOrder = inOrder && lastSeen[static_cast<std::size_t>(t)] == i - 1;
          lastSeen[static_cast<std::size_t>(t)] = i;
          ++ran;
        });
      }
    });
  }
  // Frames keep draining while the posts come in, as they do when a callback thread reports mid-game.
  for (int frame = 0; frame < 100000 && ran < kThreads * kPerThread; ++frame) {
    engine.Step(1.0f / 30.0f);
    if (frame % 64 == 0) std::this_thread::yield();
  }
  for (auto& t : threads) t.join();
  // The loop above can end at its frame limit with posts still to come. After the joins no more
  // can arrive, so this frame picks up the rest.
  engine.Step(1.0f / 30.0f);
  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_TRUE(inOrder) << "each thread's posts run in the order it made them";
  EXPECT_EQ(ThreadDispatcher::QueuedCount(), 0u);
}

TEST_F(ThreadDispatcherTest, ActionsRunInPostingOrderAndNestedPostsRunInTheSameDrain) {
  std::vector<int> order;
  ThreadDispatcher::RunOnMainThread([&] {
    order.push_back(1);
    // Posted while 1 runs, when 2 is already waiting, so it lands behind 2 and still runs in this
    // Drain. Posting from inside an action must therefore not block.
    ThreadDispatcher::RunOnMainThread([&] { order.push_back(3); });
  });
  ThreadDispatcher::RunOnMainThread([&] { order.push_back(2); });
  ThreadDispatcher::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadDispatcherTest, AFailingActionLeavesTheRestQueuedUntilTheNextPost) {
  std::vector<int> order;
  ThreadDispatcher::RunOnMainThread([&] { order.push_back(1); });
  ThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("boom"); });
  ThreadDispatcher::RunOnMainThread([&] { order.push_back(2); });
  EXPECT_THROW(ThreadDispatcher::Drain(), std::runtime_error);
  EXPECT_EQ(order, (std::vector<int>{1}));
  ThreadDispatcher::Drain();
  EXPECT_EQ(order, (std::vector<int>{1})) << "no new post, so the flag stays down";
  // The action that threw has left the queue and only the one that pushes 2 remains. The next post
  // raises the flag again, and the drain then runs 2 before 3.
  EXPECT_EQ(ThreadDispatcher::QueuedCount(), 1u);
  ThreadDispatcher::RunOnMainThread([&] { order.push_back(3); });
  ThreadDispatcher::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadDispatcherTest, RunAsyncRunsOnAWorkerThread) {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::thread::id worker;
  ThreadDispatcher::RunAsync<int>(
      [&](int value) {
        std::lock_guard lock(mutex);
        worker = std::this_thread::get_id();
        // Becomes true only if the argument arrived intact. It is set under the mutex and tested
        // by the wait's predicate, so a worker that finishes before the wait begins is not missed.
        finished = value == 42;
        done.notify_one();
      },
      42);
  std::unique_lock lock(mutex);
  ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return finished; }));
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(ThreadDispatcherTest, TheFirstDispatcherIsTheInstanceUntilOneIsDestroyed) {
  platform::Engine engine;
  auto& first = engine.activeScene().CreateObject("A").AddComponent<ThreadDispatcher>();
  engine.activeScene().CreateObject("B").AddComponent<ThreadDispatcher>();
  EXPECT_EQ(ThreadDispatcher::instance, &first);
  // B never was the instance, yet its destruction clears the pointer although the first dispatcher
  // still exists.
  platform::Destroy(*engine.activeScene().Find("B"));
  engine.Step(0.1f);
  EXPECT_EQ(ThreadDispatcher::instance, nullptr) << "whichever is destroyed clears it";
}

}  // namespace
}  // namespace tonepath
