#pragma once
// The main scene's adverts: the banner at the bottom of the screen, the interstitial between levels and
// the rewarded advert that pays for a hint. The GUI hub and the transition controller request and show
// them; every advert callback arrives on the advert SDK's thread, where its handler only posts the
// matching main-thread step, which then updates the advert statics of GlobalState and tells the hub.
//
// A posted step holds this object and the hub weakly: loading another scene destroys both while a
// callback may still be due, and such a step is dropped. Destroying this object destroys its adverts,
// so none calls back afterwards.
#include <memory>

#include "platform/ads/AdvertScript.h"
#include "platform/ads/BannerAdvert.h"
#include "platform/ads/FullScreenAdverts.h"
#include "platform/engine/Behaviour.h"
#include "services/AdvertService.h"
#include "services/Lifeline.h"

namespace tonepath {

class AdMobManager : public platform::Behaviour, public AdvertService {
 public:
  // Set in the scene.
  Watched<AdvertHub> guiManager;
  std::unique_ptr<platform::BannerAdvert> bannerView;
  std::unique_ptr<platform::InterstitialAdvert> interstitialAd;
  std::unique_ptr<platform::RewardedAdvert> rewardedAd;
  float bannerHeightPixels = 0.0f;
  float bannerWidthPixels = 0.0f;

  void Awake() override;
  void OnDestroy() override;

  void RequestBannerAd() override;
  void ShowBanner();
  void HideBanner() override;
  void DestroyBanner() override;
  void RequestInterstitial() override;
  bool InterstitialAdIsReadyToView() override;
  void ShowInterstitial() override;
  void DestroyInterstitial();
  void RequestAndLoadRewardedAd() override;
  bool RewardedAdIsReadyToView() override;
  void ShowRewardedAd() override;

  // The main-thread steps of the advert callbacks.
  void BannerLoadedMainThread();
  void InterstitialClosedMainThread();
  void InterstitialFailedToShowMainThread();
  void RewardedAdLoadedMainThread();
  void RewardedAdFailedToLoadMainThread();
  void RewardedAdFailedToShowMainThread();
  void RewardedAdClosedMainThread();
  void UserEarnedRewardMainThread();

  using Self = Watched<AdMobManager>;
  // The SDK's handlers (its thread): each posts one step.
  static void OnBannerLoaded(const Self& self);
  static void OnInterstitialFailedToShow(const Self& self);
  static void OnInterstitialClosed(const Self& self);
  static void OnRewardedAdLoaded(const Self& self);
  static void OnRewardedAdFailedToLoad(const Self& self);
  static void OnRewardedAdFailedToShow(const Self& self);
  static void OnRewardedAdClosed(const Self& self);
  static void OnUserEarnedReward(const Self& self);

 private:
  Self self() { return {this, lifeline_}; }
  void InterstitialCloseSteps();
  void DestroyAdverts();

  platform::AdvertSettings settings_;
  Lifeline lifeline_;
};

}  // namespace tonepath
