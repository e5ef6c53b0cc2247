#pragma once
// What the local advert SDK answers: for each kind of advert whether a load succeeds, and what a show
// does, and how long each answer takes. The game's builds read it from the settings (and so from
// `--set KEY=VALUE`); tests write it directly.
//
//   ads.init                done | never
//   ads.banner.load         loaded | failed | never       (also ads.interstitial.load, ads.rewarded.load)
//   ads.interstitial.show   closed | failed | both         (both: closed, then failed to show)
//   ads.rewarded.show       reward_then_close | close_then_reward | close | failed
//   ads.delay_s             seconds from an operation to its callbacks, 0 or more (1 by default)
//   ads.banner.unit         the unit ids (also ads.interstitial.unit, ads.rewarded.unit); an empty one
//                           fails to load
//   ads.test_devices        test device ids, separated by commas
//
// A value that is none of these is said once on stderr and the default is used.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdvertKind { banner, interstitial, rewarded };

enum class InitOutcome { done, never };
enum class LoadOutcome { loaded, failed, never };
enum class InterstitialShowOutcome { closed, failedToShow, closedThenFailedToShow };
enum class RewardedShowOutcome { rewardThenClose, closeThenReward, closeOnly, failedToShow };

using SettingLookup = std::function<std::optional<std::string>(std::string_view key)>;

struct AdvertScript {
  InitOutcome init = InitOutcome::done;
  LoadOutcome bannerLoad = LoadOutcome::loaded;
  LoadOutcome interstitialLoad = LoadOutcome::loaded;
  LoadOutcome rewardedLoad = LoadOutcome::loaded;
  InterstitialShowOutcome interstitialShow = InterstitialShowOutcome::closed;
  RewardedShowOutcome rewardedShow = RewardedShowOutcome::rewardThenClose;
  double delaySeconds = 1.0;

  LoadOutcome load(AdvertKind kind) const;
  // From platform::Settings, or from `lookup` when given.
  static AdvertScript FromSettings(const SettingLookup& lookup = {});
};

// The advertising account's configuration values.
struct AdvertSettings {
  std::string bannerUnitId = "local-banner";
  std::string interstitialUnitId = "local-interstitial";
  std::string rewardedUnitId = "local-rewarded";
  std::vector<std::string> testDeviceIds;

  static AdvertSettings FromSettings(const SettingLookup& lookup = {});
};

}  // namespace platform
