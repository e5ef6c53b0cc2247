#pragma once
// The advert SDK's start-up, once per run: configures and starts the SDK, and when the SDK is ready
// allows the first advert requests and asks the live GUI hub's adverts for the banner. The object
// survives scene loads; the copy that comes with a later load of the main scene removes itself.
// `Instance()` is the surviving object, null while there is none.
#include <cstdint>

#include "platform/ads/AdvertTypes.h"
#include "platform/engine/Behaviour.h"
#include "services/AdvertService.h"
#include "services/Lifeline.h"

namespace tonepath {

class AdMobInit : public platform::Behaviour, public AdvertStartupService {
 public:
  // The hub of the main scene now loaded, or none; refreshed by FindGUIManager.
  Watched<AdvertHub> guiManager;
  // Worked out at creation; nothing reads them (the banner takes the SDK's adaptive size).
  platform::BannerSize adSize = platform::BannerSize::Standard();
  std::int32_t adPositionX = 0;
  std::int32_t adPositionY = 0;
  float screenDensity = 1.0f;
  float adWidthPixels = 0.0f;
  float adHeightPixels = 0.0f;
  std::int32_t pixelSize = 0;

  static AdMobInit* Instance() { return instance_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void FindGUIManager() override;
  // The SDK's completion callback, on its thread.
  static void OnAdsInitialized(const Watched<AdMobInit>& self, const platform::AdvertInitStatus& status);
  void AdsInitializedMainThread();

 private:
  static inline AdMobInit* instance_ = nullptr;
  bool duplicate_ = false;
  Lifeline lifeline_;
};

}  // namespace tonepath
