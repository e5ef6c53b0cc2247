#pragma once
// The advert SDK's sense of time, which decides when its callbacks are due. A steady clock follows real
// time, so the worker sleeps until the next callback is due. A manual clock stands still until a test
// calls Advance, which hands the callbacks due by then to the worker and returns once it has made them:
//
//   auto clock = std::make_shared<platform::ManualAdvertClock>();
//   platform::AdvertSdk sdk(script, clock);
//   ...                       // operations: nothing is called back yet
//   clock->Advance(1.0);      // every callback due within that second has run, on the worker thread
//
// Advance must not be called from a callback (the worker would wait for itself).

#include <chrono>
#include <mutex>

namespace platform {

namespace detail {
class AdvertWorker;
}

class AdvertClock {
 public:
  virtual ~AdvertClock() = default;
  // Seconds since the clock was made.
  virtual double Now() const = 0;
  // A manual clock moves only in Advance; the worker then waits to be told rather than for a time.
  virtual bool manual() const = 0;
};

class SteadyAdvertClock final : public AdvertClock {
 public:
  double Now() const override;
  bool manual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ManualAdvertClock final : public AdvertClock {
 public:
  double Now() const override;
  bool manual() const override { return true; }
  // Moves the clock on and returns once the worker has made every callback due by the new time,
  // including those they caused that fall due by then.
  void Advance(double seconds);

 private:
  friend class detail::AdvertWorker;
  void Attach(detail::AdvertWorker* worker);

  mutable std::mutex mutex_;
  double now_ = 0.0;
  detail::AdvertWorker* worker_ = nullptr;
};

}  // namespace platform
