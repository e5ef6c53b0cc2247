/*
 * Starts the advert SDK and lets advert requests begin once it is ready. Awake settles which
 * object survives, Start configures the SDK before initialising it, and the completion callback
 * hops to the main thread before any shared state changes. Watched handles cover the wait, as the
 * object may be gone by then.
 */
#include "services/AdMobInit.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "core/UiUtil.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace tonepath {

void AdMobInit::Awake() {
  if (instance_ != nullptr) {
    // Makes Start return early should it still run on this copy, so the SDK is not set up twice.
    duplicate_ = true;
    platform::Destroy(gameObject());
    return;
  }
  instance_ = this;
  AdvertStartupService::instance = this;
  gameObject().DontDestroyOnLoad();
  // No dots per inch here: the screen is taken as a phone's width of density-independent pixels.
  screenDensity = static_cast<float>(platform::Screen::width() / platform::BannerSize::kPhoneWidthDp);
  adWidthPixels = static_cast<float>(adSize.width) * screenDensity;
  adHeightPixels = static_cast<float>(adSize.height) * screenDensity;
  // Centred across the screen and flush with its bottom: on a 1080-pixel width, a 960-pixel advert
  // starts at 60.
  adPositionX = static_cast<std::int32_t>(std::lround((static_cast<float>(platform::Screen::width()) - adWidthPixels) / 2.0f));
  adPositionY = static_cast<std::int32_t>(std::lround(static_cast<float>(platform::Screen::height()) - adHeightPixels));
}

void AdMobInit::Start() {
  if (duplicate_) return;
  pixelSize = UiUtil::ScalePixels(30);
  platform::AdvertSdk::SetAppPauseOnBackground(true);
  platform::AdvertRequestConfiguration configuration;
  configuration.childDirected = platform::ChildDirectedTag::unspecified;
  configuration.testDeviceIds.emplace_back(platform::kSimulatorTestDeviceId);
  for (const std::string& id : platform::AdvertSettings::FromSettings().testDeviceIds) {
    configuration.testDeviceIds.push_back(id);
  }
  platform::AdvertSdk::SetRequestConfiguration(configuration);
  const Watched<AdMobInit> self(this, lifeline_);
  platform::AdvertSdk::Initialize([self](const platform::AdvertInitStatus& status) { OnAdsInitialized(self, status); });
}

void AdMobInit::OnDestroy() {
  lifeline_.Cut();
  // A duplicate's end must not clear the pointers to the survivor.
  if (instance_ != this) return;
  instance_ = nullptr;
  AdvertStartupService::instance = nullptr;
}

void AdMobInit::FindGUIManager() {
  platform::GameObject* canvas = platform::FindGameObjectWithTag("GameCanvas");
  if (canvas == nullptr) return;
  // Without a canvas or hub, guiManager keeps its earlier value.
  if (auto* hub = canvas->GetComponent<AdvertHub>()) guiManager = Watched<AdvertHub>(hub, hub->lifeline);
}

void AdMobInit::OnAdsInitialized(const Watched<AdMobInit>& self, const platform::AdvertInitStatus& /*status*/) {
  // The handle is checked inside the queued call, because the object can be destroyed while the
  // call waits.
  platform::AdvertSdk::ExecuteInUpdate([self] {
    if (AdMobInit* init = self.get()) init->AdsInitializedMainThread();
  });
}

void AdMobInit::AdsInitializedMainThread() {
  GlobalState::interstitialRequestAllowed = true;
  GlobalState::rewardedRequestAllowed = true;
  if (AdvertHub* hub = guiManager.get()) {
    if (AdvertService* adverts = hub->HubAdverts()) adverts->RequestBannerAd();
  }
  // Set with or without a hub, and after the banner request, so code run inside that request still
  // sees the earlier value.
  GlobalState::adsInitialized = true;
}

}  // namespace tonepath
