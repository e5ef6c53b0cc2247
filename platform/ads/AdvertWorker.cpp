/*
 * Runs delayed jobs one by one on a single thread, from a queue ordered by due time on the given
 * clock. Schedule adds a job and wakes the loop, which sleeps until the first is due and signals
 * `idle` whenever it has to wait; RunDue waits on that signal. Stop sets a flag that the loop
 * checks between jobs.
 */
#include "platform/ads/AdvertWorker.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <queue>
#include <vector>

namespace platform::detail {

struct AdvertWorker::Queue {
  struct Job {
    double due;
    std::uint64_t order;
    std::function<void()> run;
  };
  struct Later {
    // A priority queue keeps its greatest element on top, so the comparison is reversed. Jobs due
    // at 2.0, 1.0 and 1.0, scheduled in that order, run second, third, first.
    bool operator()(const Job& a, const Job& b) const { return a.due != b.due ? a.due > b.due : a.order > b.order; }
  };

  explicit Queue(std::shared_ptr<AdvertClock> c) : clock(std::move(c)) {}

  // Call with the mutex held. `running` counts because a job being run has already left the queue.
  bool NothingDue() const { return !running && (jobs.empty() || jobs.top().due > clock->Now()); }

  void Loop() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      if (jobs.empty()) {
        idle.notify_all();
        wake.wait(lock);
        continue;
      }
      const double wait = jobs.top().due - clock->Now();
      if (wait > 0.0) {
        idle.notify_all();
        // A manual clock gives no real time to sleep for, so only a notification from Schedule,
        // RunDue or Stop ends this wait.
        if (clock->manual()) {
          wake.wait(lock);
        } else {
          wake.wait_for(lock, std::chrono::duration<double>(wait));
        }
        continue;
      }
      // The top of a priority queue cannot be moved from; a copy is cheap next to a callback.
      Job job = jobs.top();
      jobs.pop();
      running = true;
      // Jobs run unlocked so that they can call Schedule or Stop themselves without a deadlock.
      lock.unlock();
      job.run();
      job.run = nullptr;  // what the job held goes before the next one runs
      lock.lock();
      running = false;
    }
    idle.notify_all();
  }

  const std::shared_ptr<AdvertClock> clock;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::priority_queue<Job, std::vector<Job>, Later> jobs;
  std::uint64_t nextOrder = 0;
  bool running = false;
  bool stopping = false;
};

AdvertWorker::AdvertWorker(std::shared_ptr<AdvertClock> clock)
    : queue_(std::make_shared<Queue>(clock != nullptr ? std::move(clock) : std::make_shared<SteadyAdvertClock>())) {
  // The cast is unchecked: a clock that answers true to manual() must be a ManualAdvertClock.
  if (queue_->clock->manual()) static_cast<ManualAdvertClock&>(*queue_->clock).Attach(this);
  thread_ = std::thread([queue = queue_] { queue->Loop(); });
}

AdvertWorker::~AdvertWorker() { Stop(); }

const AdvertClock& AdvertWorker::clock() const { return *queue_->clock; }

void AdvertWorker::Schedule(double delaySeconds, std::function<void()> job) {
  Queue& q = *queue_;
  {
    const std::lock_guard lock(q.mutex);
    if (q.stopping) return;
    q.jobs.push(Queue::Job{q.clock->Now() + delaySeconds, q.nextOrder++, std::move(job)});
  }
  q.wake.notify_one();
}

void AdvertWorker::Stop() {
  Queue& q = *queue_;
  // Declared outside the locked block, so that what the dropped jobs hold is destroyed with the
  // mutex free.
  decltype(q.jobs) dropped;
  {
    const std::lock_guard lock(q.mutex);
    q.stopping = true;
    std::swap(dropped, q.jobs);
  }
  q.wake.notify_all();
  q.idle.notify_all();
  if (q.clock->manual()) static_cast<ManualAdvertClock&>(*q.clock).Attach(nullptr);
  // A repeated Stop, such as the destructor's after an explicit one, ends here.
  if (!thread_.joinable()) return;
  // A callback that shuts the SDK down cannot wait for itself: its thread ends when the callback returns.
  if (onWorkerThread()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void AdvertWorker::RunDue() {
  Queue& q = *queue_;
  std::unique_lock lock(q.mutex);
  q.wake.notify_one();
  // Must not be called from a job, since `running` stays true until that job returns.
  q.idle.wait(lock, [&q] { return q.stopping || q.NothingDue(); });
}

}  // namespace platform::detail
