/*
 * Serves the game's static calls and the window's instance calls from one shared core, which keeps
 * the script, the configuration, the advert on screen and the banners under a mutex, next to the
 * worker that makes the callbacks. Static calls find the core through an atomic pointer to the
 * running instance, instance calls through their own member. After Shutdown both find none and do
 * nothing or return a default. The screen's methods copy handles out under the lock and call into
 * an advert only once it is released.
 */
#include "platform/ads/AdvertSdk.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ads/AdvertCore.h"

namespace platform {

AdvertSdk::AdvertSdk(AdvertScript script, std::shared_ptr<AdvertClock> clock)
    : core_(std::make_shared<detail::SdkCore>(script, std::move(clock))) {
  AdvertSdk* expected = nullptr;
  // The exchange succeeds only from null, so a second SDK ends the process instead of quietly
  // taking over the static calls. Once Shutdown has cleared the pointer, another can be made.
  if (!current_.compare_exchange_strong(expected, this)) {
    std::fputs("tonepath: only one advert SDK may run at a time\n", stderr);
    std::abort();
  }
}

AdvertSdk::~AdvertSdk() { Shutdown(); }

void AdvertSdk::Shutdown() {
  if (core_ == nullptr) return;
  // The worker stops first: called from any other thread this joins it, so no callback is left to
  // post into the executor after Clear.
  core_->worker.Stop();
  executor_.Detach();
  executor_.Clear();
  // The adverts hold the state weakly: from now on they answer as destroyed ones do.
  core_.reset();
  AdvertSdk* self = this;
  current_.compare_exchange_strong(self, nullptr);
}

std::shared_ptr<detail::SdkCore> AdvertSdk::RunningCore() {
  AdvertSdk* sdk = current_.load();
  return sdk != nullptr ? sdk->core_ : nullptr;
}

void AdvertSdk::SetScript(const AdvertScript& script) {
  if (core_ == nullptr) return;
  const std::lock_guard lock(core_->mutex);
  core_->script = script;
}

AdvertScript AdvertSdk::script() const { return core_ != nullptr ? core_->Script() : AdvertScript{}; }

const AdvertClock& AdvertSdk::clock() const {
  // The result is a reference, so the clock returned after Shutdown must outlive the call.
  static const SteadyAdvertClock stopped;
  return core_ != nullptr ? core_->worker.clock() : stopped;
}

void AdvertSdk::SetAppPauseOnBackground(bool pause) {
  if (auto core = RunningCore()) {
    const std::lock_guard lock(core->mutex);
    core->pauseOnBackground = pause;
  }
}

bool AdvertSdk::appPauseOnBackground() {
  const auto core = RunningCore();
  if (core == nullptr) return false;
  const std::lock_guard lock(core->mutex);
  return core->pauseOnBackground;
}

void AdvertSdk::SetRequestConfiguration(const AdvertRequestConfiguration& configuration) {
  if (auto core = RunningCore()) {
    const std::lock_guard lock(core->mutex);
    core->configuration = configuration;
  }
}

AdvertRequestConfiguration AdvertSdk::GetRequestConfiguration() {
  const auto core = RunningCore();
  if (core == nullptr) return {};
  const std::lock_guard lock(core->mutex);
  return core->configuration;
}

void AdvertSdk::Initialize(std::function<void(const AdvertInitStatus&)> onComplete) {
  const auto core = RunningCore();
  if (core == nullptr || !onComplete) return;
  // The script is copied here, so a later SetScript changes neither the outcome nor the delay of
  // an initialization already under way.
  const AdvertScript script = core->Script();
  if (script.init == InitOutcome::never) return;
  core->worker.Schedule(script.delaySeconds, [onComplete = std::move(onComplete)] {
    onComplete(AdvertInitStatus{{"local: ready"}});
  });
}

void AdvertSdk::ExecuteInUpdate(std::function<void()> action) {
  if (AdvertSdk* sdk = current_.load()) sdk->executor_.Post(std::move(action));
}

void AdvertSdk::SetWatched(bool watched) {
  if (core_ == nullptr) return;
  const std::lock_guard lock(core_->mutex);
  core_->watched = watched;
}

std::optional<ShownAdvert> AdvertSdk::shownAdvert() const {
  if (core_ == nullptr) return std::nullopt;
  std::optional<detail::SdkCore::Shown> shown;
  {
    const std::lock_guard lock(core_->mutex);
    shown = core_->shown;
  }
  if (!shown) return std::nullopt;
  // The slot does not keep the advert alive; one that is gone counts as none shown.
  const std::shared_ptr<detail::AdvertCore> advert = shown->advert.lock();
  if (advert == nullptr) return std::nullopt;
  ShownAdvert view;
  view.kind = advert->kind;
  view.secondsShown = core_->worker.clock().Now() - shown->since;
  view.countdownSeconds = kCountdownSeconds;
  const bool done = view.secondsShown >= kCountdownSeconds;
  // With the 5-second countdown, at 3 seconds an interstitial cannot be closed, while a rewarded
  // advert can but does not pay. At exactly 5 both can be closed.
  view.closable = advert->kind == AdvertKind::rewarded || done;
  view.pays = done && advert->PaysWhenWatched();
  return view;
}

void AdvertSdk::CloseShownAdvert() {
  // This one view both allows the close and decides below whether the advert was watched to the
  // end, so the two cannot disagree.
  const std::optional<ShownAdvert> view = shownAdvert();
  if (!view || !view->closable) return;
  std::shared_ptr<detail::AdvertCore> advert;
  {
    const std::lock_guard lock(core_->mutex);
    if (core_->shown) advert = core_->shown->advert.lock();
    // The slot is emptied before the advert hears of the close, hence the strong reference taken
    // first.
    core_->shown.reset();
  }
  if (advert != nullptr) advert->ClosedByViewer(view->secondsShown >= kCountdownSeconds);
}

std::vector<VisibleBanner> AdvertSdk::visibleBanners() const {
  std::vector<VisibleBanner> visible;
  if (core_ == nullptr) return visible;
  std::vector<std::weak_ptr<detail::AdvertCore>> banners;
  {
    const std::lock_guard lock(core_->mutex);
    banners = core_->banners;
  }
  for (const auto& weak : banners) {
    const std::shared_ptr<detail::AdvertCore> banner = weak.lock();
    if (banner == nullptr || !banner->Visible()) continue;
    visible.push_back({banner->id, banner->position, banner->Width(), banner->Height()});
  }
  return visible;
}

void AdvertSdk::ClickBanner(int id) {
  if (core_ == nullptr) return;
  std::shared_ptr<detail::AdvertCore> clicked;
  {
    const std::lock_guard lock(core_->mutex);
    for (const auto& weak : core_->banners) {
      // An id that matches no living banner leaves `clicked` null, and the tap is ignored.
      if (auto banner = weak.lock(); banner != nullptr && banner->id == id) clicked = banner;
    }
  }
  if (clicked != nullptr) clicked->Click();
}

}  // namespace platform
