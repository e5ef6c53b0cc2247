/*
 * Turns text settings into the script the advert SDK follows and into the account's ids. Both
 * FromSettings functions first settle where values come from, then read key by key, starting from
 * the defaults in the structs. Outcomes and the delay are checked and fall back with a message on
 * stderr, while unit ids are taken as they are.
 */
#include "platform/ads/AdvertScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/store/Settings.h"

namespace platform {
namespace {

// An empty lookup is replaced by one that asks Settings afresh for each key.
SettingLookup OrSettings(const SettingLookup& lookup) {
  if (lookup) return lookup;
  return [](std::string_view key) { return Settings::Get(key); };
}

// The first pair is the default, both for an unset key and for an unknown value, so the order of
// the choices matters. Matching is exact: "Loaded" is not "loaded", so it is reported and the
// first choice is used.
template <typename E, std::size_t N>
E Choice(const SettingLookup& get, std::string_view key, const std::pair<const char*, E> (&choices)[N]) {
  const std::optional<std::string> value = get(key);
  if (!value) return choices[0].second;
  std::string names;
  for (const auto& [name, outcome] : choices) {
    if (*value == name) return outcome;
    names += names.empty() ? name : std::string(", ") + name;
  }
  // A string_view need not end in a null character, hence the explicit length for the key.
  std::fprintf(stderr, "tonepath: the setting %.*s is \"%s\", not one of %s; using %s\n",
               static_cast<int>(key.size()), key.data(), value->c_str(), names.c_str(), choices[0].first);
  return choices[0].second;
}

constexpr std::pair<const char*, LoadOutcome> kLoadChoices[] = {
    {"loaded", LoadOutcome::loaded}, {"failed", LoadOutcome::failed}, {"never", LoadOutcome::never}};

double Delay(const SettingLookup& get) {
  constexpr double kDefault = AdvertScript{}.delaySeconds;
  const std::optional<std::string> value = get("ads.delay_s");
  if (!value) return kDefault;
  double seconds = -1.0;
  // The whole text must be a number: "1.5" is accepted, but "1.5s" stops at the s and falls back
  // to the default. from_chars also reads "inf" and "nan", which the isfinite test turns away.
  const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), seconds);
  // A day is more than any advert takes; more would overflow the worker's clock arithmetic.
  if (ec == std::errc() && end == value->data() + value->size() && std::isfinite(seconds) && seconds >= 0.0 &&
      seconds <= 86400.0) {
    return seconds;
  }
  std::fprintf(stderr, "tonepath: the setting ads.delay_s is \"%s\", not a number of seconds from 0 to 86400; using %g\n",
               value->c_str(), kDefault);
  return kDefault;
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The last part ends at text.size(), which puts start one past it and ends the loop. "a, b,,c"
  // gives a, b and c: spaces around a part are trimmed and blank parts dropped, so an empty text
  // gives an empty list.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string part = text.substr(start, comma - start);
    const auto first = part.find_first_not_of(' ');
    const auto last = part.find_last_not_of(' ');
    if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
    start = comma + 1;
  }
  return parts;
}

}  // namespace

LoadOutcome AdvertScript::load(AdvertKind kind) const {
  switch (kind) {
    case AdvertKind::banner: return bannerLoad;
    case AdvertKind::interstitial: return interstitialLoad;
    case AdvertKind::rewarded: return rewardedLoad;
  }
  // Reached only by a value outside the enum, which then gets no answer to its load.
  return LoadOutcome::never;
}

AdvertScript AdvertScript::FromSettings(const SettingLookup& lookup) {
  const SettingLookup get = OrSettings(lookup);
  AdvertScript script;
  // The pairs are spelled out because the compiler cannot deduce the outcome type from bare nested
  // braces.
  script.init = Choice(get, "ads.init", {std::pair{"done", InitOutcome::done}, std::pair{"never", InitOutcome::never}});
  script.bannerLoad = Choice(get, "ads.banner.load", kLoadChoices);
  script.interstitialLoad = Choice(get, "ads.interstitial.load", kLoadChoices);
  script.rewardedLoad = Choice(get, "ads.rewarded.load", kLoadChoices);
  script.interstitialShow = Choice(get, "ads.interstitial.show",
                                   {std::pair{"closed", InterstitialShowOutcome::closed},
                                    std::pair{"failed", InterstitialShowOutcome::failedToShow},
                                    std::pair{"both", InterstitialShowOutcome::closedThenFailedToShow}});
  script.rewardedShow = Choice(get, "ads.rewarded.show",
                               {std::pair{"reward_then_close", RewardedShowOutcome::rewardThenClose},
                                std::pair{"close_then_reward", RewardedShowOutcome::closeThenReward},
                                std::pair{"close", RewardedShowOutcome::closeOnly},
                                std::pair{"failed", RewardedShowOutcome::failedToShow}});
  script.delaySeconds = Delay(get);
  return script;
}

AdvertSettings AdvertSettings::FromSettings(const SettingLookup& lookup) {
  const SettingLookup get = OrSettings(lookup);
  AdvertSettings settings;
  // An unset key keeps the struct's default id, whereas a key set to empty text replaces it with
  // an empty id.
  if (auto id = get("ads.banner.unit")) settings.bannerUnitId = *id;
  if (auto id = get("ads.interstitial.unit")) settings.interstitialUnitId = *id;
  if (auto id = get("ads.rewarded.unit")) settings.rewardedUnitId = *id;
  if (auto devices = get("ads.test_devices")) settings.testDeviceIds = SplitCommas(*devices);
  return settings;
}

}  // namespace platform
