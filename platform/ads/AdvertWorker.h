#pragma once
// Internal to the advert SDK: the thread that makes every callback. Jobs are scheduled with a delay on
// the SDK's clock and run in the order they fall due (jobs due together in the order they were
// scheduled), one at a time, never on the thread that scheduled them. Stop drops what is still pending
// and joins the thread; nothing runs after it returns.

#include <functional>
#include <memory>
#include <thread>

#include "platform/ads/AdvertClock.h"

namespace platform::detail {

class AdvertWorker {
 public:
  explicit AdvertWorker(std::shared_ptr<AdvertClock> clock);
  ~AdvertWorker();
  AdvertWorker(const AdvertWorker&) = delete;
  AdvertWorker& operator=(const AdvertWorker&) = delete;

  const AdvertClock& clock() const;
  // Ignored once stopped.
  void Schedule(double delaySeconds, std::function<void()> job);
  void Stop();
  bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  // For a manual clock: wakes the worker and waits until no job due by the clock's time is left.
  void RunDue();

 private:
  struct Queue;
  // Shared with the thread, which outlives the worker when a callback stops it.
  std::shared_ptr<Queue> queue_;
  std::thread thread_;
};

}  // namespace platform::detail
