/*
 * Passes a banner's operations and events on to a shared core that holds its state. Show and Hide
 * only switch the hidden flag, and Load does not pass its request on.
 */
#include "platform/ads/BannerAdvert.h"

#include "platform/ads/AdvertCore.h"

namespace platform {

BannerAdvert::BannerAdvert(std::string unitId, BannerSize size, BannerPosition position)
    : core_(std::make_shared<detail::AdvertCore>(AdvertKind::banner, std::move(unitId), size, position)) {
  // Registered only once `core_` owns it: a weak handle, as the SDK's banner list holds, cannot be
  // taken inside the core's own constructor.
  core_->Register();
}

// Ended explicitly, as others may briefly hold the core too.
BannerAdvert::~BannerAdvert() { core_->Destroy(); }

void BannerAdvert::Load(const AdvertRequest&) { core_->Load(); }
void BannerAdvert::Show() { core_->SetHidden(false); }
void BannerAdvert::Hide() { core_->SetHidden(true); }
void BannerAdvert::Destroy() { core_->Destroy(); }
bool BannerAdvert::visible() const { return core_->Visible(); }
float BannerAdvert::GetHeightInPixels() const { return static_cast<float>(core_->Height()); }
float BannerAdvert::GetWidthInPixels() const { return static_cast<float>(core_->Width()); }

AdvertEvent<>& BannerAdvert::onLoaded() { return core_->onLoaded; }
AdvertEvent<const AdvertError&>& BannerAdvert::onFailedToLoad() { return core_->onFailedToLoad; }
AdvertEvent<>& BannerAdvert::onOpening() { return core_->onOpening; }
AdvertEvent<>& BannerAdvert::onClosed() { return core_->onClosed; }
AdvertEvent<const AdvertValue&>& BannerAdvert::onPaid() { return core_->onPaid; }

}  // namespace platform
