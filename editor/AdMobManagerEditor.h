#pragma once
// The editor's banner advert. This build has no advert service: every operation does nothing.

#include "platform/engine/Behaviour.h"

namespace tonepath {

class LevelEditor;

class AdMobManagerEditor : public platform::Behaviour {
 public:
  // Set in the scene; no operation reads it.
  LevelEditor* levelEditor = nullptr;

  void RequestBannerAd() {}
  void ShowBanner() {}
  void HideBanner() {}
  void DestroyBanner() {}
  void ShowInterstitial() {}
  void DestroyInterstitial() {}
};

}  // namespace tonepath
