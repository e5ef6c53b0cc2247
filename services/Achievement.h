#pragma once
// One row of the achievements table.
#include <cstdint>
#include <string>

#include "core/GameConst.h"

namespace tonepath {

struct Achievement {
  AchievementId achievementId{};
  std::string achievementName;
  std::string achievementDesc;
  std::int32_t totalValueToUnlock = 0;
  bool isUnlocked = false;
  bool isHidden = false;
  bool extraFlag = false;
};

}  // namespace tonepath
