/*
 * Owns the editor's banner and interstitial adverts and forwards calls to them. RequestBannerAd
 * has to come before the other banner calls, which do nothing without a banner object. The
 * operations also do nothing while adverts are disabled, but OnDestroy releases both objects
 * regardless of that flag.
 */
#include "editor/AdMobManagerEditor.h"

#include "core/GlobalState.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertSdk.h"

namespace tonepath {

void AdMobManagerEditor::OnDestroy() {
  bannerView.reset();
  interstitialAd.reset();
}

void AdMobManagerEditor::RequestBannerAd() {
  if (!GlobalState::adsEnabled) return;
  // The assignment below frees the old object only after the new one is built, so the old banner
  // is told to go first.
  if (bannerView) bannerView->Destroy();
  bannerView = std::make_unique<platform::BannerAdvert>(
      platform::AdvertSettings::FromSettings().bannerUnitId,
      platform::BannerSize::CurrentOrientationAnchoredAdaptive(platform::BannerSize::fullWidth),
      platform::BannerPosition::bottom);
  // Neither this handler nor the empty action it queues captures the editor object, so a late run
  // cannot reach it after its destruction.
  const auto nothing = [] { platform::AdvertSdk::ExecuteInUpdate([] {}); };
  bannerView->onLoaded().Add(nothing);
  bannerView->onFailedToLoad().Add([nothing](const platform::AdvertError&) { nothing(); });
  bannerView->onOpening().Add(nothing);
  bannerView->onClosed().Add(nothing);
  bannerView->onPaid().Add([nothing](const platform::AdvertValue&) { nothing(); });
  bannerView->Load({});
}

void AdMobManagerEditor::ShowBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Show();
}

void AdMobManagerEditor::HideBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Hide();
}

void AdMobManagerEditor::DestroyBanner() {
  if (GlobalState::adsEnabled && bannerView) bannerView->Destroy();
}

void AdMobManagerEditor::ShowInterstitial() {
  if (GlobalState::adsEnabled && interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

void AdMobManagerEditor::DestroyInterstitial() {
  if (GlobalState::adsEnabled && interstitialAd) interstitialAd->Destroy();
}

}  // namespace tonepath
