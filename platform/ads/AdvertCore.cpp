/*
 * Acts out an advert's life from a script: each operation checks the advert's state under its
 * mutex, reads the script and schedules the answer on the worker. Everything scheduled goes
 * through Later, which decides at delivery whether the callback still counts. A full-screen advert
 * needs a load before each show, and Show refuses while the SDK's state records another on screen;
 * a banner shows itself once loaded. Without a running SDK the operations do nothing.
 */
#include "platform/ads/AdvertCore.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdvertSdk.h"
#include "platform/engine/Screen.h"

namespace platform::detail {
namespace {

AdvertValue ImpressionValue(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::banner: return {1'000, "XXX"};
    case AdvertKind::interstitial: return {20'000, "XXX"};
    case AdvertKind::rewarded: return {50'000, "XXX"};
  }
  return {};
}

}  // namespace

AdvertCore::AdvertCore(AdvertKind k, std::string unit, BannerSize s, BannerPosition p)
    : kind(k), unitId(std::move(unit)), size(s), position(p) {}

// Separate from the constructor because weak_from_this yields nothing until a shared_ptr owns the
// object. With no SDK running, id stays 0 and sdk_ stays empty, which makes the later operations
// return early.
void AdvertCore::Register() {
  const std::shared_ptr<SdkCore> sdk = AdvertSdk::RunningCore();
  if (sdk == nullptr) return;
  sdk_ = sdk;
  const std::lock_guard lock(sdk->mutex);
  id = ++sdk->lastAdvertId;
  if (kind == AdvertKind::banner) {
    // Dropped banners leave expired entries behind, so they are swept out whenever a new one
    // joins.
    std::erase_if(sdk->banners, [](const auto& b) { return b.expired(); });
    sdk->banners.push_back(weak_from_this());
  }
}

void AdvertCore::Later(double delay, std::function<void(AdvertCore&)> deliver, bool load) {
  const std::shared_ptr<SdkCore> sdk = sdk_.lock();
  if (sdk == nullptr) return;
  // Noted when scheduling and compared at delivery. If a first Load is followed by another within
  // the delay, its callback carries 1 while the advert is at 2, so only the second answer is
  // delivered.
  const std::uint64_t generation = loadGeneration_;
  sdk->worker.Schedule(delay, [weak = weak_from_this(), deliver = std::move(deliver), load, generation] {
    // Keeps the advert alive while its handlers run. It is declared before the lock, so the mutex
    // is released before the advert can go.
    const std::shared_ptr<AdvertCore> self = weak.lock();
    if (self == nullptr) return;
    const std::lock_guard lock(self->mutex);
    if (self->destroyed_ || (load && self->loadGeneration_ != generation)) return;
    deliver(*self);
  });
}

void AdvertCore::Load() {
  const std::lock_guard lock(mutex);
  const std::shared_ptr<SdkCore> sdk = sdk_.lock();
  if (destroyed_ || sdk == nullptr) return;
  const AdvertScript script = sdk->Script();
  // Raised before anything is scheduled, because Later copies it. Even a load scripted never to
  // answer thus cancels the pending answer of an earlier one.
  ++loadGeneration_;
  loaded_ = false;
  impressionPaid_ = false;
  if (unitId.empty()) {
    Later(script.delaySeconds, [](AdvertCore& c) {
      c.onFailedToLoad.Fire(AdvertError{AdvertError::Code::invalidRequest, "the advert unit id is empty"});
    }, true);
    return;
  }
  int width = 0;
  int height = 0;
  if (kind == AdvertKind::banner) {
    // The size is worked out at the request and carried in the callback. On a 1080 by 1920 screen
    // a full-width banner comes out 1080 wide, and its height is capped at 1920 * 15 / 100 = 288.
    const double density = static_cast<double>(Screen::width()) / BannerSize::kPhoneWidthDp;
    const double widthDp = size.width == BannerSize::fullWidth ? BannerSize::kPhoneWidthDp : size.width;
    const double heightDp = size.adaptive ? BannerSize::AnchoredAdaptiveHeightDp(widthDp) : size.height;
    width = static_cast<int>(std::lround(widthDp * density));
    height = std::min(static_cast<int>(std::lround(heightDp * density)), Screen::height() * 15 / 100);
  }
  switch (script.load(kind)) {
    case LoadOutcome::loaded:
      Later(script.delaySeconds, [width, height](AdvertCore& c) {
        // The state is set before onLoaded fires, so a handler can show the advert or read its
        // size at once. A handler that hides the banner also prevents the payment, as hidden_ is
        // read after it.
        c.loaded_ = true;
        c.width_ = width;
        c.height_ = height;
        c.onLoaded.Fire();
        // A loaded banner shows itself unless hidden: that is its impression.
        if (c.kind == AdvertKind::banner && !c.hidden_) c.FirePaid();
      }, true);
      break;
    case LoadOutcome::failed:
      Later(script.delaySeconds, [](AdvertCore& c) {
        c.onFailedToLoad.Fire(AdvertError{AdvertError::Code::noFill, "no advert to show (scripted)"});
      }, true);
      break;
    case LoadOutcome::never:
      break;
  }
}

bool AdvertCore::IsLoaded() const {
  const std::lock_guard lock(mutex);
  return loaded_ && !destroyed_ && SdkRunning();
}

void AdvertCore::Destroy() {
  const std::lock_guard lock(mutex);
  destroyed_ = true;
  loaded_ = false;
  onLoaded.Clear();
  onFailedToLoad.Clear();
  onOpening.Clear();
  onFailedToShow.Clear();
  onClosed.Clear();
  onPaid.Clear();
  onRewardEarned.Clear();
  // Gives up the screen if this advert held it. The core can outlive Destroy, and until it expired
  // its entry would make other shows fail as busy.
  if (const std::shared_ptr<SdkCore> sdk = sdk_.lock()) {
    const std::lock_guard sdkLock(sdk->mutex);
    if (sdk->shown && sdk->shown->advert.lock().get() == this) sdk->shown.reset();
  }
}

void AdvertCore::FirePaid() {
  // Set before firing, so a handler that unhides the banner does not schedule a second payment.
  impressionPaid_ = true;
  onPaid.Fire(ImpressionValue(kind));
}

void AdvertCore::Show() {
  const std::lock_guard lock(mutex);
  const std::shared_ptr<SdkCore> sdk = sdk_.lock();
  if (destroyed_ || sdk == nullptr || kind == AdvertKind::banner) return;
  // Script() locks the SDK's mutex, which is not recursive. The delay is therefore read here and
  // captured by value, since failToShow also runs with that mutex held.
  const AdvertScript script = sdk->Script();
  const double delay = script.delaySeconds;
  auto failToShow = [this, delay](AdvertError::Code code, const char* why) {
    Later(delay, [error = AdvertError{code, why}](AdvertCore& c) { c.onFailedToShow.Fire(error); });
  };
  if (!loaded_) return failToShow(AdvertError::Code::notReady, "the advert has not loaded");
  bool watched = false;
  {
    const std::lock_guard sdkLock(sdk->mutex);
    watched = sdk->watched;
    const bool busy = sdk->shown.has_value() && !sdk->shown->advert.expired();
    if (busy) return failToShow(AdvertError::Code::alreadyShowing, "another advert is on screen");
  }
  // A show uses up the load, even one scripted to fail, so the next needs a new Load. The busy
  // refusal above returns earlier and leaves the advert loaded.
  loaded_ = false;
  const bool fails = kind == AdvertKind::interstitial ? script.interstitialShow == InterstitialShowOutcome::failedToShow
                                                      : script.rewardedShow == RewardedShowOutcome::failedToShow;
  if (fails) return failToShow(AdvertError::Code::internal, "the advert could not be shown (scripted)");
  interstitialEnd_ = script.interstitialShow;
  rewardedEnd_ = script.rewardedShow;
  Later(delay, [](AdvertCore& c) {
    c.onOpening.Fire();
    c.FirePaid();
  });
  // When watched, the close waits for ClosedByViewer. Otherwise, with a delay of 1 second, the
  // advert opens after 1 second and closes by itself after 2, counted as watched to the end.
  if (watched) {
    const std::lock_guard sdkLock(sdk->mutex);
    sdk->shown = SdkCore::Shown{weak_from_this(), sdk->worker.clock().Now()};
  } else {
    Later(2.0 * delay, [](AdvertCore& c) { c.FireClose(true); });
  }
}

void AdvertCore::ClosedByViewer(bool watchedFully) {
  const std::lock_guard lock(mutex);
  const std::shared_ptr<SdkCore> sdk = sdk_.lock();
  if (destroyed_ || sdk == nullptr) return;
  Later(sdk->Script().delaySeconds, [watchedFully](AdvertCore& c) { c.FireClose(watchedFully); });
}

bool AdvertCore::PaysWhenWatched() const {
  const std::lock_guard lock(mutex);
  return kind == AdvertKind::rewarded && rewardedEnd_ != RewardedShowOutcome::closeOnly;
}

void AdvertCore::FireClose(bool watchedFully) {
  if (kind == AdvertKind::interstitial) {
    onClosed.Fire();
    if (interstitialEnd_ == InterstitialShowOutcome::closedThenFailedToShow) {
      onFailedToShow.Fire(AdvertError{AdvertError::Code::internal, "the advert failed after closing (scripted)"});
    }
    return;
  }
  const AdvertReward reward{"hint", 1.0};
  const bool pays = watchedFully && PaysWhenWatched();
  if (pays && rewardedEnd_ == RewardedShowOutcome::rewardThenClose) onRewardEarned.Fire(reward);
  onClosed.Fire();
  // If an onClosed handler destroyed the advert, its handlers are cleared and this reward reaches
  // nobody.
  if (pays && rewardedEnd_ == RewardedShowOutcome::closeThenReward) onRewardEarned.Fire(reward);
}

void AdvertCore::SetHidden(bool hidden) {
  const std::lock_guard lock(mutex);
  if (destroyed_ || !SdkRunning()) return;
  hidden_ = hidden;
  if (!hidden && loaded_ && !impressionPaid_) {
    // Marked now and not at delivery, so hiding and unhiding again within the delay schedules no
    // second payment.
    impressionPaid_ = true;
    const std::shared_ptr<SdkCore> sdk = sdk_.lock();
    Later(sdk->Script().delaySeconds, [](AdvertCore& c) { c.FirePaid(); });
  }
}

bool AdvertCore::Visible() const {
  const std::lock_guard lock(mutex);
  return loaded_ && !hidden_ && !destroyed_ && SdkRunning();
}

int AdvertCore::Width() const {
  const std::lock_guard lock(mutex);
  // Reads 0 during a reload too: Load clears loaded_, though width_ still holds the old size.
  return loaded_ && !destroyed_ && SdkRunning() ? width_ : 0;
}

int AdvertCore::Height() const {
  const std::lock_guard lock(mutex);
  return loaded_ && !destroyed_ && SdkRunning() ? height_ : 0;
}

void AdvertCore::Click() {
  if (!Visible()) return;
  const std::lock_guard lock(mutex);
  const std::shared_ptr<SdkCore> sdk = sdk_.lock();
  if (sdk == nullptr) return;
  Later(sdk->Script().delaySeconds, [](AdvertCore& c) {
    c.onOpening.Fire();
    c.onClosed.Fire();
  });
}

}  // namespace platform::detail
