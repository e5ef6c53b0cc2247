#pragma once
// The small values the advert SDK's operations take and its events carry.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Whether adverts are to be treated as directed at children; `unspecified` leaves it to the account.
enum class ChildDirectedTag : int { unspecified = -1, no = 0, yes = 1 };

// The test device id that stands for every simulator.
inline constexpr const char* kSimulatorTestDeviceId = "SIMULATOR";

// What every request of the run carries; set once at start-up.
struct AdvertRequestConfiguration {
  ChildDirectedTag childDirected = ChildDirectedTag::unspecified;
  // Devices that are shown test adverts only.
  std::vector<std::string> testDeviceIds;
  friend bool operator==(const AdvertRequestConfiguration&, const AdvertRequestConfiguration&) = default;
};

// One request for an advert; the game sends empty ones.
struct AdvertRequest {
  std::vector<std::string> keywords;
};

// Why an advert did not load or show.
struct AdvertError {
  enum class Code { internal, invalidRequest, noFill, notReady, alreadyShowing };
  Code code = Code::internal;
  std::string message;
};

// What one impression earned.
struct AdvertValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

// What a rewarded advert pays when watched.
struct AdvertReward {
  std::string type;
  double amount = 0.0;
};

struct AdvertInitStatus {
  // One line per adapter, "name: ready".
  std::vector<std::string> adapters;
};

// A banner's size in density-independent pixels: a phone is 360 of them wide, so one is
// Screen::width() / 360 screen pixels. An adaptive banner takes a width and lets the SDK choose the
// height; `fullWidth` stands for the screen's width.
struct BannerSize {
  static constexpr int fullWidth = -1;
  int width = 320;
  int height = 50;
  bool adaptive = false;

  static BannerSize Standard() { return {320, 50, false}; }
  // The anchored adaptive size for the screen's present orientation at `width`.
  static BannerSize CurrentOrientationAnchoredAdaptive(int width) { return {width, 0, true}; }
  // A phone is about 360 density-independent pixels wide; a full-width banner spans that.
  static constexpr double kPhoneWidthDp = 360.0;
  // The height the SDK gives an anchored adaptive banner `widthDp` wide: about a sixth of its width,
  // within the usual 50..90.
  static double AnchoredAdaptiveHeightDp(double widthDp) { return std::clamp(std::round(widthDp / 6.4), 50.0, 90.0); }
};

enum class BannerPosition { top, bottom };

}  // namespace platform
