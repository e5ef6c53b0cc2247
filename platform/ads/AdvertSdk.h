#pragma once
// A local stand-in for a mobile advertising SDK, which acts towards the game as the real one would: the
// operations return at once, and every answer comes later as a callback on the SDK's own worker thread,
// never on the caller's. The game's handlers post their work to the main-thread executor, which the
// engine drains at the start of each frame. What each operation leads to comes from an AdvertScript.
//
//   platform::AdvertSdk sdk(platform::AdvertScript::FromSettings());   // one at a time, like the engine
//   sdk.executor().Attach(engine);
//   platform::AdvertSdk::Initialize([](const platform::AdvertInitStatus&) { ... });   // game code
//   auto banner = std::make_unique<platform::BannerAdvert>(unitId, size, platform::BannerPosition::bottom);
//
// The static operations act on the running SDK; with none they do nothing and nothing calls back, and
// adverts made then never load. Shutdown (or the SDK's end) joins the worker: no callback runs after it.
//
// Full-screen adverts: with no one watching (headless, tests) a shown advert opens (opening, paid) one
// delay after Show and closes one delay later as scripted. A window that draws adverts sets `watched`:
// a shown advert then stays on screen, counting down, until the viewer closes it (CloseShownAdvert); an
// interstitial can be closed once its countdown has run out, a rewarded advert at any time, but closed
// early it pays nothing.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/AdvertClock.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertTypes.h"
#include "platform/ads/MainThreadExecutor.h"

namespace platform {

namespace detail {
struct AdvertCore;
struct SdkCore;
}

// A full-screen advert on screen, for the window's drawing.
struct ShownAdvert {
  AdvertKind kind = AdvertKind::interstitial;
  double secondsShown = 0.0;
  double countdownSeconds = 0.0;
  // The close button is there.
  bool closable = false;
  // A rewarded advert closed now pays its reward (watched to the end, and scripted to pay).
  bool pays = false;
};

// A banner on screen, in screen pixels; `id` names it to ClickBanner.
struct VisibleBanner {
  int id = 0;
  BannerPosition position = BannerPosition::bottom;
  int width = 0;
  int height = 0;
};

class AdvertSdk {
 public:
  static constexpr double kCountdownSeconds = 5.0;

  explicit AdvertSdk(AdvertScript script = {}, std::shared_ptr<AdvertClock> clock = nullptr);
  ~AdvertSdk();
  AdvertSdk(const AdvertSdk&) = delete;
  AdvertSdk& operator=(const AdvertSdk&) = delete;

  static AdvertSdk* Current() { return current_.load(); }
  // Joins the worker, drops the callbacks still due and the executor's pending actions; the adverts
  // held answer as destroyed ones do. Runs once.
  void Shutdown();

  // Read at each operation, so a test can change what comes next. Main thread.
  void SetScript(const AdvertScript& script);
  AdvertScript script() const;
  MainThreadExecutor& executor() { return executor_; }
  const AdvertClock& clock() const;

  // SDK operations of the game (main thread).
  static void SetAppPauseOnBackground(bool pause);
  static bool appPauseOnBackground();
  static void SetRequestConfiguration(const AdvertRequestConfiguration& configuration);
  static AdvertRequestConfiguration GetRequestConfiguration();
  // Calls `onComplete` on the worker once the SDK is ready (unless the script says never).
  static void Initialize(std::function<void(const AdvertInitStatus&)> onComplete);
  // Posts to the running SDK's main-thread executor; from any thread.
  static void ExecuteInUpdate(std::function<void()> action);

  // The screen's side (main thread).
  void SetWatched(bool watched);
  std::optional<ShownAdvert> shownAdvert() const;
  // The viewer closed the full-screen advert; ignored while it cannot be closed.
  void CloseShownAdvert();
  std::vector<VisibleBanner> visibleBanners() const;
  // The viewer tapped a banner: it opens (opening) and comes back (closed).
  void ClickBanner(int id);

 private:
  friend struct detail::AdvertCore;
  // The running SDK's state, for adverts being made; none after Shutdown.
  static std::shared_ptr<detail::SdkCore> RunningCore();

  static inline std::atomic<AdvertSdk*> current_ = nullptr;
  MainThreadExecutor executor_;
  std::shared_ptr<detail::SdkCore> core_;
};

}  // namespace platform
