#pragma once
// An advert service that writes down each call, in order, into one shared log, and may look
// at the game at the moment of a call (`onCall`), to show what had happened by then.
#include <functional>
#include <string>
#include <vector>

#include "services/AdvertService.h"

namespace tonepath::test {

struct CallLog {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  void Write(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class RecordingAdverts : public AdvertService {
 public:
  explicit RecordingAdverts(CallLog& log) : log_(log) {}
  bool InterstitialAdIsReadyToView() override { return false; }
  void RequestInterstitial() override {}
  void ShowInterstitial() override {}
  void RequestBannerAd() override { log_.Write("RequestBannerAd"); }
  void HideBanner() override { log_.Write("HideBanner"); }
  void DestroyBanner() override { log_.Write("DestroyBanner"); }
  bool RewardedAdIsReadyToView() override { return false; }
  void ShowRewardedAd() override {}
  void RequestAndLoadRewardedAd() override {}

 private:
  CallLog& log_;
};

}  // namespace tonepath::test
