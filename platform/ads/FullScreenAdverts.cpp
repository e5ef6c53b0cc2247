/*
 * Gives interstitial and rewarded adverts one base that passes operations and events on to a
 * shared core. The derived types differ in the kind they hand to that core and in the reward
 * event.
 */
#include "platform/ads/FullScreenAdverts.h"

#include "platform/ads/AdvertCore.h"

namespace platform {

FullScreenAdvert::FullScreenAdvert(AdvertKind kind, std::string unitId)
    : core_(std::make_shared<detail::AdvertCore>(kind, std::move(unitId))) {
  core_->Register();
}

// Dropping the pointer alone might not end the advert, because the SDK takes strong references to
// the core while it works on it.
FullScreenAdvert::~FullScreenAdvert() { core_->Destroy(); }

// The request is not passed on, so its keywords have no effect.
void FullScreenAdvert::Load(const AdvertRequest&) { core_->Load(); }
bool FullScreenAdvert::IsLoaded() const { return core_->IsLoaded(); }
void FullScreenAdvert::Show() { core_->Show(); }
void FullScreenAdvert::Destroy() { core_->Destroy(); }

AdvertEvent<>& FullScreenAdvert::onLoaded() { return core_->onLoaded; }
AdvertEvent<const AdvertError&>& FullScreenAdvert::onFailedToLoad() { return core_->onFailedToLoad; }
AdvertEvent<>& FullScreenAdvert::onOpening() { return core_->onOpening; }
AdvertEvent<const AdvertError&>& FullScreenAdvert::onFailedToShow() { return core_->onFailedToShow; }
AdvertEvent<>& FullScreenAdvert::onClosed() { return core_->onClosed; }
AdvertEvent<const AdvertValue&>& FullScreenAdvert::onPaid() { return core_->onPaid; }

InterstitialAdvert::InterstitialAdvert(std::string unitId) : FullScreenAdvert(AdvertKind::interstitial, std::move(unitId)) {}

RewardedAdvert::RewardedAdvert(std::string unitId) : FullScreenAdvert(AdvertKind::rewarded, std::move(unitId)) {}

// The core has this event whatever its kind; only the rewarded type exposes it.
AdvertEvent<const AdvertReward&>& RewardedAdvert::onRewardEarned() { return core_->onRewardEarned; }

}  // namespace platform
