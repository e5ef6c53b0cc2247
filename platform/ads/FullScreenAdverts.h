#pragma once
// The full-screen adverts of the advert SDK (see AdvertSdk.h): made for a unit id, loaded, then shown
// once. `IsLoaded` is set when the advert has loaded (on the SDK's worker, before the loaded event) and
// cleared when it is shown. A show opens (opening, paid) and later closes; a rewarded advert watched to
// the end pays its reward (reward earned) before or after the close. Showing one that is not loaded, or
// while another is on screen, fails to show. Destroying or dropping one ends it: not loaded, no
// callbacks. Main thread, except the events' handlers, which run on the SDK's worker.
//
//   interstitial = std::make_unique<platform::InterstitialAdvert>(unitId);
//   interstitial->onClosed().Add([] { platform::AdvertSdk::ExecuteInUpdate([] { ... }); });
//   interstitial->Load({});
//   ...
//   if (interstitial->IsLoaded()) interstitial->Show();

#include <memory>
#include <string>

#include "platform/ads/AdvertEvent.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertTypes.h"

namespace platform {

namespace detail {
struct AdvertCore;
}

class FullScreenAdvert {
 public:
  FullScreenAdvert(const FullScreenAdvert&) = delete;
  FullScreenAdvert& operator=(const FullScreenAdvert&) = delete;

  void Load(const AdvertRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

  AdvertEvent<>& onLoaded();
  AdvertEvent<const AdvertError&>& onFailedToLoad();
  AdvertEvent<>& onOpening();
  AdvertEvent<const AdvertError&>& onFailedToShow();
  AdvertEvent<>& onClosed();
  AdvertEvent<const AdvertValue&>& onPaid();

 protected:
  FullScreenAdvert(AdvertKind kind, std::string unitId);
  // Held as what they are: an interstitial or a rewarded advert.
  ~FullScreenAdvert();
  std::shared_ptr<detail::AdvertCore> core_;
};

class InterstitialAdvert : public FullScreenAdvert {
 public:
  explicit InterstitialAdvert(std::string unitId);
};

class RewardedAdvert : public FullScreenAdvert {
 public:
  explicit RewardedAdvert(std::string unitId);

  AdvertEvent<const AdvertReward&>& onRewardEarned();
};

}  // namespace platform
