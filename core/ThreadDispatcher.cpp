/*
 * Passes work from any thread to the main thread through one static queue that posts fill and
 * Drain empties. The atomic flag lets a frame with nothing posted skip the lock.
 */
#include "core/ThreadDispatcher.h"

#include "platform/engine/ThreadPool.h"

namespace tonepath {

std::recursive_mutex& ThreadDispatcher::Lock() {
  static std::recursive_mutex lock;
  return lock;
}

std::deque<std::function<void()>>& ThreadDispatcher::Queue() {
  static std::deque<std::function<void()>> queue;
  return queue;
}

void ThreadDispatcher::Awake() {
  if (instance == nullptr) instance = this;
}

void ThreadDispatcher::OnDestroy() { instance = nullptr; }

void ThreadDispatcher::RunOnMainThread(std::function<void()> action) {
  std::lock_guard guard(Lock());
  Queue().push_back(std::move(action));
  hasPending.store(true, std::memory_order_release);
}

void ThreadDispatcher::RunAsync(std::function<void()> action) { platform::ThreadPool::Run(std::move(action)); }

void ThreadDispatcher::Drain() {
  if (!hasPending.load(std::memory_order_acquire)) return;
  std::lock_guard guard(Lock());
  // Cleared before the actions run, so a post made by one of them sets it again; the next drain
  // then takes the lock and may find the queue already empty.
  hasPending.store(false, std::memory_order_release);
  auto& queue = Queue();
  while (!queue.empty()) {
    std::function<void()> action = std::move(queue.front());
    // Popped before the call, so an action that throws is not run a second time.
    queue.pop_front();
    action();
  }
}

std::size_t ThreadDispatcher::QueuedCount() {
  std::lock_guard guard(Lock());
  return Queue().size();
}

}  // namespace tonepath
