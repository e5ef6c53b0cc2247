/*
 * Collects actions under a mutex and runs them in batches on the thread that drains, normally from
 * a frame service of the attached engine.
 */
#include "platform/ads/MainThreadExecutor.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

struct MainThreadExecutor::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;

  void Drain() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard lock(mutex);
      // Taking the whole batch lets actions run unlocked and post more: if A posts C while A and B
      // are draining, C waits for the next drain.
      due.swap(actions);
    }
    for (auto& action : due) {
      if (action) action();
    }
  }
};

MainThreadExecutor::MainThreadExecutor() : queue_(std::make_shared<Queue>()) {}

MainThreadExecutor::~MainThreadExecutor() { Detach(); }

void MainThreadExecutor::Post(std::function<void()> action) {
  const std::lock_guard lock(queue_->mutex);
  queue_->actions.push_back(std::move(action));
}

void MainThreadExecutor::Drain() { queue_->Drain(); }

void MainThreadExecutor::Clear() {
  // Declared before the lock, so the dropped actions are destroyed after it is released.
  std::vector<std::function<void()>> dropped;
  const std::lock_guard lock(queue_->mutex);
  dropped.swap(queue_->actions);
}

std::size_t MainThreadExecutor::pending() const {
  const std::lock_guard lock(queue_->mutex);
  return queue_->actions.size();
}

void MainThreadExecutor::Attach(Engine& engine) {
  Detach();
  engine_ = &engine;
  // The service shares the queue instead of capturing the executor, so it never refers to a
  // destroyed one.
  serviceId_ = engine.AddFrameService(ServicePhase::BeforeUpdate, [queue = queue_] { queue->Drain(); });
}

void MainThreadExecutor::Detach() {
  // An engine that has already gone took its services with it.
  if (engine_ != nullptr && engine_ == Engine::CurrentOrNull()) engine_->RemoveFrameService(serviceId_);
  engine_ = nullptr;
  serviceId_ = 0;
}

}  // namespace platform
