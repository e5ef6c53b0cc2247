#pragma once
// A queue of actions that any thread may post and the main thread runs, drained once per frame by this
// scene object's own Update; and a shortcut to the worker threads. The queue is guarded by a re-entrant
// lock held while the actions run, so an action that posts another sees it run in the same drain.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/engine/Behaviour.h"

namespace tonepath {

class ThreadDispatcher : public platform::Behaviour {
 public:
  static inline std::atomic<bool> hasPending{false};
  static inline ThreadDispatcher* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update() override { Drain(); }

  static void RunOnMainThread(std::function<void()> action);
  static void RunAsync(std::function<void()> action);
  template <typename T>
  static void RunAsync(std::function<void(T)> action, T state) {
    RunAsync([action = std::move(action), state = std::move(state)]() mutable { action(std::move(state)); });
  }

  // Runs every queued action in order. An action that throws stops the drain there; the actions behind
  // it wait until the next post.
  static void Drain();
  static std::size_t QueuedCount();

 private:
  static std::recursive_mutex& Lock();
  static std::deque<std::function<void()>>& Queue();
};

}  // namespace tonepath
