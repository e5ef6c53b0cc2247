#pragma once
// A banner advert of the advert SDK (see AdvertSdk.h): made for a unit id, a size and a place on the
// screen, then loaded. A loaded banner shows itself unless it was hidden; Show and Hide only change that.
// Its size in pixels is known once it has loaded. Destroying it, or dropping it, ends it: it answers 0
// and never calls back. Main thread, except the events' handlers, which run on the SDK's worker.
//
//   banner = std::make_unique<platform::BannerAdvert>(unitId,
//       platform::BannerSize::CurrentOrientationAnchoredAdaptive(platform::BannerSize::fullWidth),
//       platform::BannerPosition::bottom);
//   banner->onLoaded().Add([] { platform::AdvertSdk::ExecuteInUpdate([] { ... }); });
//   banner->Load({});

#include <memory>
#include <string>

#include "platform/ads/AdvertEvent.h"
#include "platform/ads/AdvertTypes.h"

namespace platform {

namespace detail {
struct AdvertCore;
}

class BannerAdvert {
 public:
  BannerAdvert(std::string unitId, BannerSize size, BannerPosition position);
  ~BannerAdvert();
  BannerAdvert(const BannerAdvert&) = delete;
  BannerAdvert& operator=(const BannerAdvert&) = delete;

  void Load(const AdvertRequest& request);
  void Show();
  void Hide();
  void Destroy();
  // Loaded, not hidden and not destroyed: on screen.
  bool visible() const;
  float GetHeightInPixels() const;
  float GetWidthInPixels() const;

  AdvertEvent<>& onLoaded();
  AdvertEvent<const AdvertError&>& onFailedToLoad();
  AdvertEvent<>& onOpening();
  AdvertEvent<>& onClosed();
  AdvertEvent<const AdvertValue&>& onPaid();

 private:
  std::shared_ptr<detail::AdvertCore> core_;
};

}  // namespace platform
