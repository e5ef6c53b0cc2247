#pragma once

#include <vector>

#include "core/GameConst.h"

namespace tonepath {

// The custom-slots-used record stored under "DataL" (layout version 1).
struct SMLV1 {
  std::vector<bool> levelsCustomUsed = std::vector<bool>(GameConst::customLevelSlots, false);

  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    fn("levelsCustomUsed", r.levelsCustomUsed);
  }
};

}  // namespace tonepath
