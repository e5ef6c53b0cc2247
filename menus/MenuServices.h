#pragma once
// What the menus ask of the advert and analytics services. The services sit beside the menus, so they
// implement these interfaces and register themselves (the scene sets `GUIManager::adMobManager`; the
// analytics manager and the advert start-up keep their static instance here). With nothing registered
// every readiness test answers "not ready" and every report is dropped, which is how the game runs
// where no advert or analytics service exists.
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

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void ReportSinglePlayerLevelStartEvent() = 0;
  virtual void ReportSinglePlayerLevelQuitEvent() = 0;
  virtual void ReportSinglePlayerLevelCompleteEvent() = 0;
  virtual void ReportEventOnAppQuit() = 0;

  static AnalyticsService* Instance() { return instance; }
  static inline AnalyticsService* instance = nullptr;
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
