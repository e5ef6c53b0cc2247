#pragma once
// The editor's banner advert at the bottom of the screen, requested when the editor starts and removed
// when it is left. Its events are heard but change nothing: the editor tells the GUI nothing. Destroying
// the object destroys the banner, so nothing calls back afterwards.
#include <memory>

#include "platform/ads/BannerAdvert.h"
#include "platform/ads/FullScreenAdverts.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class LevelEditor;

class AdMobManagerEditor : public platform::Behaviour {
 public:
  // Set in the scene; no operation reads it.
  LevelEditor* levelEditor = nullptr;
  std::unique_ptr<platform::BannerAdvert> bannerView;
  // Nothing in the editor makes one.
  std::unique_ptr<platform::InterstitialAdvert> interstitialAd;

  void OnDestroy() override;

  void RequestBannerAd();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ShowInterstitial();
  void DestroyInterstitial();
};

}  // namespace tonepath
