/*
 * Supplies elapsed seconds, either from real time or from a counter moved by hand that sets its
 * attached worker going.
 */
#include "platform/ads/AdvertClock.h"

#include "platform/ads/AdvertWorker.h"

namespace platform {

double SteadyAdvertClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double ManualAdvertClock::Now() const {
  const std::lock_guard lock(mutex_);
  return now_;
}

void ManualAdvertClock::Advance(double seconds) {
  detail::AdvertWorker* worker = nullptr;
  {
    const std::lock_guard lock(mutex_);
    if (seconds > 0.0) now_ += seconds;
    worker = worker_;
  }
  // Called with the lock released, because Now takes the same mutex and the worker needs the time
  // while this runs.
  if (worker != nullptr) worker->RunDue();
}

void ManualAdvertClock::Attach(detail::AdvertWorker* worker) {
  const std::lock_guard lock(mutex_);
  worker_ = worker;
}

}  // namespace platform
