#pragma once
// The pacing of interstitials, passed at the end of a restart's, next level's or quit's slide-out.
#include <cstdint>

#include "core/GameConst.h"

namespace tonepath {

// True when an interstitial should show: one is loaded, and either at least interstitialMinLevels levels
// have started since the last advert or more than interstitialMinSeconds whole seconds have passed since
// it. Both times are whole seconds of game time since start; both counters start at 0, so with fewer
// levels no interstitial runs in the first interstitialMinSeconds after start.
constexpr bool InterstitialDue(bool loaded, std::int32_t levelsSinceLastAd, std::int32_t lastAdTime,
                               std::int32_t now) {
  if (!loaded) return false;
  if (levelsSinceLastAd >= GameConst::interstitialMinLevels) return true;
  return lastAdTime + GameConst::interstitialMinSeconds < now;
}

}  // namespace tonepath
