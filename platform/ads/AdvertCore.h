#pragma once
// Internal to the advert SDK: the state the SDK and each advert share with the worker. An advert's
// handle (BannerAdvert, ...) owns its core; the SDK and the scheduled callbacks only hold it weakly, and
// every callback checks under the advert's lock that it was not destroyed, so a destroyed or dropped
// advert never calls back. Lock order: an advert's mutex may be held while the SDK's is taken, never
// the other way round.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdvertEvent.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertTypes.h"
#include "platform/ads/AdvertWorker.h"

namespace platform::detail {

struct AdvertCore;

struct SdkCore {
  SdkCore(const AdvertScript& s, std::shared_ptr<AdvertClock> clock) : worker(std::move(clock)), script(s) {}

  struct Shown {
    std::weak_ptr<AdvertCore> advert;
    double since = 0.0;
  };

  AdvertScript Script() const {
    const std::lock_guard lock(mutex);
    return script;
  }

  AdvertWorker worker;
  mutable std::mutex mutex;
  AdvertScript script;
  AdvertRequestConfiguration configuration;
  bool pauseOnBackground = false;
  bool watched = false;
  std::vector<std::weak_ptr<AdvertCore>> banners;
  std::optional<Shown> shown;
  int lastAdvertId = 0;
};

struct AdvertCore : std::enable_shared_from_this<AdvertCore> {
  AdvertCore(AdvertKind k, std::string unit, BannerSize s = {}, BannerPosition p = BannerPosition::bottom);
  AdvertCore(const AdvertCore&) = delete;
  AdvertCore& operator=(const AdvertCore&) = delete;
  // Binds the advert to the running SDK, if any; called right after construction.
  void Register();

  void Load();
  bool IsLoaded() const;
  void Destroy();
  // Full-screen adverts.
  void Show();
  // The viewer closed the advert the SDK had on screen.
  void ClosedByViewer(bool watchedFully);
  // A rewarded advert whose show, watched to the end, pays.
  bool PaysWhenWatched() const;
  // Banners.
  void SetHidden(bool hidden);
  bool Visible() const;
  int Width() const;
  int Height() const;
  void Click();

  const AdvertKind kind;
  const std::string unitId;
  const BannerSize size;
  const BannerPosition position;
  int id = 0;

  mutable std::recursive_mutex mutex;
  AdvertEvent<> onLoaded{mutex};
  AdvertEvent<const AdvertError&> onFailedToLoad{mutex};
  AdvertEvent<> onOpening{mutex};
  AdvertEvent<const AdvertError&> onFailedToShow{mutex};
  AdvertEvent<> onClosed{mutex};
  AdvertEvent<const AdvertValue&> onPaid{mutex};
  AdvertEvent<const AdvertReward&> onRewardEarned{mutex};

 private:
  // Runs `deliver` on the worker after `delay` seconds unless the advert is destroyed by then, or, with
  // `load` set, loaded again.
  void Later(double delay, std::function<void(AdvertCore&)> deliver, bool load = false);
  bool SdkRunning() const { return !sdk_.expired(); }
  void FirePaid();
  void FireClose(bool watchedFully);

  std::weak_ptr<SdkCore> sdk_;
  bool destroyed_ = false;
  bool loaded_ = false;
  bool hidden_ = false;
  bool impressionPaid_ = false;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t loadGeneration_ = 0;
  // What the show in progress ends with, read when it was shown.
  InterstitialShowOutcome interstitialEnd_ = InterstitialShowOutcome::closed;
  RewardedShowOutcome rewardedEnd_ = RewardedShowOutcome::rewardThenClose;
};

}  // namespace platform::detail
