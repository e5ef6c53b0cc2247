#pragma once
// What the menus ask of the advert objects, and what the advert objects ask of the GUI hub. The menus
// include these and the advert objects implement them, so services/ needs nothing from menus/. With no
// advert object every readiness test answers "not ready", which is how the game runs without adverts.
#include "services/Lifeline.h"

namespace tonepath {

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool InterstitialAdIsReadyToView() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RequestBannerAd() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool RewardedAdIsReadyToView() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void RequestAndLoadRewardedAd() = 0;
};

// The advert start-up, which must learn of every new GUI hub (the main scene is loaded again after the
// editor) so that its completion reaches the live one. `Instance()` is the surviving start-up object,
// null while there is none.
class AdvertStartupService {
 public:
  virtual ~AdvertStartupService() = default;
  virtual void FindGUIManager() = 0;

  static AdvertStartupService* Instance() { return instance; }

 protected:
  static inline AdvertStartupService* instance = nullptr;
};

// The GUI hub as the advert objects see it: the reactions to advert events, and the hub's advert
// object. The hub may go with its scene while an advert callback is still due, so the advert objects
// hold it through `lifeline` and treat a gone hub as none.
class AdvertHub {
 public:
  virtual ~AdvertHub() = default;
  virtual void InterstitialAdClosed() = 0;
  virtual void RewardedAdLoaded() = 0;
  virtual void RewardedAdFailedToLoad() = 0;
  virtual void RewardedAdFailedToShow() = 0;
  virtual void RewardedAdClosed() = 0;
  virtual void RewardedAdRewarded() = 0;
  virtual AdvertService* HubAdverts() const = 0;

  Lifeline lifeline;
};

}  // namespace tonepath
