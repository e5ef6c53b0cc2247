/*
 * Runs queued functions on two worker threads that share one queue under a mutex. Run adds to the
 * queue and wakes one worker, and each worker loops between waiting, taking the front item and
 * running it.
 */
#include "platform/engine/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

class Pool {
 public:
  explicit Pool(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void Add(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue after the wait means the pool is stopping; until then workers go on
        // draining it, so queued work is not dropped.
        if (queue_.empty()) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs with the mutex released, so the other worker can go on and the work may itself call
      // Run.
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
  // The pool and its threads start at the first Run.
  static Pool pool(2);
  pool.Add(std::move(work));
}

}  // namespace platform
