/*
 * Checks how settings text becomes an advert script and a set of unit ids. Each test puts a few
 * keys in a map, wraps it with From as the lookup handed to FromSettings, and compares the fields
 * that come back with expected values or with the defaults. A key left out of the map plays the
 * part of a setting nobody made. For rejected values the text written to stderr is checked too.
 */
#include "platform/ads/AdvertScript.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

// The lookup owns the map, so it can outlive the call. A missing key gives nullopt, which keeps it
// distinct from a key set to an empty text; std::less<> lets find take the string_view without
// building a string.
SettingLookup From(std::map<std::string, std::string, std::less<>> values) {
  return [values = std::move(values)](std::string_view key) -> std::optional<std::string> {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(AdvertScript, ReadsEveryOutcomeFromTheSettings) {
  const AdvertScript script = AdvertScript::FromSettings(From({
      {"ads.init", "never"},
      {"ads.banner.load", "failed"},
      {"ads.interstitial.load", "never"},
      {"ads.rewarded.load", "loaded"},
      {"ads.interstitial.show", "both"},
      {"ads.rewarded.show", "close_then_reward"},
      {"ads.delay_s", "0.25"},
  }));
  EXPECT_EQ(script.init, InitOutcome::never);
  EXPECT_EQ(script.load(AdvertKind::banner), LoadOutcome::failed);
  EXPECT_EQ(script.load(AdvertKind::interstitial), LoadOutcome::never);
  EXPECT_EQ(script.load(AdvertKind::rewarded), LoadOutcome::loaded);
  EXPECT_EQ(script.interstitialShow, InterstitialShowOutcome::closedThenFailedToShow);
  EXPECT_EQ(script.rewardedShow, RewardedShowOutcome::closeThenReward);
  EXPECT_EQ(script.delaySeconds, 0.25);

  struct Show {
    const char* value;
    RewardedShowOutcome outcome;
  };
  for (const Show& s : {Show{"reward_then_close", RewardedShowOutcome::rewardThenClose},
                        Show{"close", RewardedShowOutcome::closeOnly}, Show{"failed", RewardedShowOutcome::failedToShow}}) {
    EXPECT_EQ(AdvertScript::FromSettings(From({{"ads.rewarded.show", s.value}})).rewardedShow, s.outcome) << s.value;
  }
  EXPECT_EQ(AdvertScript::FromSettings(From({{"ads.interstitial.show", "failed"}})).interstitialShow,
            InterstitialShowOutcome::failedToShow);
}

TEST(AdvertScript, AValueItDoesNotKnowIsSaidAndTheDefaultKept) {
  // One key per row, so begin()->first below is the name the message must contain. "Loaded" fails
  // on its capital, "1s" on the trailing letter, and 1e300 is refused although it is a finite
  // number.
  const std::map<std::string, std::string, std::less<>> bad[] = {
      {{"ads.init", "soon"}}, {{"ads.banner.load", "Loaded"}}, {{"ads.rewarded.show", ""}},
      {{"ads.delay_s", "-1"}}, {{"ads.delay_s", "1s"}}, {{"ads.delay_s", "nan"}}, {{"ads.delay_s", "1e300"}},
  };
  const AdvertScript defaults;
  for (const auto& values : bad) {
    ::testing::internal::CaptureStderr();
    const AdvertScript script = AdvertScript::FromSettings(From(values));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(values.begin()->first), std::string::npos) << said;
    EXPECT_EQ(script.init, defaults.init);
    EXPECT_EQ(script.bannerLoad, defaults.bannerLoad);
    EXPECT_EQ(script.rewardedShow, defaults.rewardedShow);
    EXPECT_EQ(script.delaySeconds, defaults.delaySeconds);
  }
}

TEST(AdvertSettings, UnitIdsAndTestDevicesComeFromTheSettings) {
  const AdvertSettings none = AdvertSettings::FromSettings(From({}));
  EXPECT_FALSE(none.bannerUnitId.empty()) << "the local SDK serves any id but an empty one";
  EXPECT_TRUE(none.testDeviceIds.empty());
  // An empty unit id that was set replaces the default, while the interstitial key, left out,
  // keeps it. The device list is split at commas, trimmed and rid of its empty entry, so four
  // pieces give three ids.
  const AdvertSettings set = AdvertSettings::FromSettings(From({
      {"ads.banner.unit", ""},
      {"ads.rewarded.unit", "r-1"},
      {"ads.test_devices", " SIMULATOR, a1 ,,b2"},
  }));
  EXPECT_EQ(set.bannerUnitId, "");
  EXPECT_EQ(set.interstitialUnitId, none.interstitialUnitId);
  EXPECT_EQ(set.rewardedUnitId, "r-1");
  EXPECT_EQ(set.testDeviceIds, (std::vector<std::string>{"SIMULATOR", "a1", "b2"}));
}

}  // namespace
}  // namespace platform
