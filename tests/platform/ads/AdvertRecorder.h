#pragma once
// Test support: a manual-clock advert SDK and a log of the events the adverts sent, with the thread
// each came on.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/AdvertSdk.h"
#include "platform/ads/BannerAdvert.h"
#include "platform/ads/FullScreenAdverts.h"

namespace platform::testing {

class AdvertRecorder {
 public:
  void Note(const std::string& event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
    threads_.push_back(std::this_thread::get_id());
  }
  // The events so far, and forgets them.
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }
  // No event so far came on `caller`.
  bool AllOffThread(std::thread::id caller) const {
    const std::lock_guard lock(mutex_);
    for (const auto& id : threads_) {
      if (id == caller) return false;
    }
    return true;
  }

  void Watch(FullScreenAdvert& advert, const std::string& name) {
    advert.onLoaded().Add([this, name] { Note(name + " loaded"); });
    advert.onFailedToLoad().Add([this, name](const AdvertError&) { Note(name + " failed to load"); });
    advert.onOpening().Add([this, name] { Note(name + " opening"); });
    advert.onFailedToShow().Add([this, name](const AdvertError&) { Note(name + " failed to show"); });
    advert.onClosed().Add([this, name] { Note(name + " closed"); });
    advert.onPaid().Add([this, name](const AdvertValue&) { Note(name + " paid"); });
  }
  void Watch(RewardedAdvert& advert, const std::string& name) {
    Watch(static_cast<FullScreenAdvert&>(advert), name);
    advert.onRewardEarned().Add([this, name](const AdvertReward&) { Note(name + " reward"); });
  }
  void Watch(BannerAdvert& banner, const std::string& name) {
    banner.onLoaded().Add([this, name] { Note(name + " loaded"); });
    banner.onFailedToLoad().Add([this, name](const AdvertError&) { Note(name + " failed to load"); });
    banner.onOpening().Add([this, name] { Note(name + " opening"); });
    banner.onClosed().Add([this, name] { Note(name + " closed"); });
    banner.onPaid().Add([this, name](const AdvertValue&) { Note(name + " paid"); });
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

// An SDK on a manual clock, one second from each operation to its callbacks.
struct ManualSdk {
  explicit ManualSdk(AdvertScript script = {}) : sdk(WithDelay(script), clock) {}
  static AdvertScript WithDelay(AdvertScript script) {
    script.delaySeconds = 1.0;
    return script;
  }
  std::shared_ptr<ManualAdvertClock> clock = std::make_shared<ManualAdvertClock>();
  AdvertSdk sdk;
};

}  // namespace platform::testing
