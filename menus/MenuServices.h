#pragma once
// What the menus ask of the advert services. The services sit beside the menus, so they implement these
// interfaces and register themselves (the scene sets `GUIManager::adMobManager`; the advert start-up
// keeps its static instance here). With nothing registered every readiness test answers "not ready",
// which is how the game runs where no advert service exists.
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
// editor) so that its completion callback reaches the live one.
class AdvertStartupService {
 public:
  virtual ~AdvertStartupService() = default;
  virtual void FindGUIManager() = 0;

  static AdvertStartupService* Instance() { return instance; }
  static inline AdvertStartupService* instance = nullptr;
};

}  // namespace tonepath
